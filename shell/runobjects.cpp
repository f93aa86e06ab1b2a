/*
 * Sets up what a run needs above the foundation and takes it down again. The codec and the rating
 * table are only arranged for here and read on first use, while the viewers and the transfer
 * libraries are dealt with in the constructor itself. Steps that need theSettings are left out
 * when there are none.
 */
#include "shell/runobjects.h"

#include "foundation/dialogform.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "platform/codecmodule.h"
#include "platform/imaging.h"

#include <memory>

RunObjects::RunObjects(const std::string& imageModule, const std::string& ratingFile, const std::string& libDir)
{
    // Without the codec no picture can be read, as when none is installed;
    // the log says why.
    if (!imageModule.empty())
        imaging::installImageCodecLoader([imageModule]() -> std::unique_ptr<imaging::ImageCodec> {
            std::string error;
            std::unique_ptr<imaging::ImageCodec> codec = imaging::loadCodecModule(imageModule, error);
            if (!codec && theLogFile)
                theLogFile->log(LOG_GENERAL, "Image codec not loaded: " + error);
            return codec;
        });
    table.readRatingTableOnUse(ratingFile);
    if (theSettings) {
        // Registering comes before processResources, whose new pass over the resource files is
        // what fills the set.
        viewers.registerResourceSection(*theSettings);
        theSettings->processResources();
    }
    if (!libDir.empty()) {
        transferBindings = std::make_unique<TransferLibs>(
            libDir, showPlainMessage, theSettings ? theSettings->datadir : std::string());
        if (transferBindings->postrun().available && theSettings)
            transferBindings->postrun().setOpenSSLPath(theSettings->getOpenSSLPath().c_str());
        if (transferBindings->webpull().available && theSettings)
            transferBindings->webpull().setOpenSSLPath(theSettings->getOpenSSLPath().c_str());
    }
}

RunObjects::~RunObjects()
{
    // The body runs before the members are destroyed, so the section is unregistered while viewers
    // still exists.
    if (theSettings)
        WebViewerSet::unregisterResourceSection(*theSettings);
    imaging::installImageCodec(nullptr);
}
