// The picture page the participant and team-member windows share.

#include "dialogs/picturecopy.h"
#include "forms/ui/qtext.h"
#include "forms/ui/recorddialogwindow.h"
#include "platform/imaging.h"
#include "records/ui/drawtools.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

namespace {

// The panel is at least this large on each side.
constexpr int PICTURE_SIZE = 200;

} // namespace

// The buttons and the panel are bound controls, so a form without the PictureCopy controls makes
// bind throw here.
QWidget* RecordDialogWindow::makePicturePage()
{
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    // The cast holds as long as PicturePanel is of kind Label, for which makeControl makes a
    // QLabel.
    auto* panel = static_cast<QLabel*>(makeControl(PictureCopy::PicturePanel));
    panel->setMinimumSize(PICTURE_SIZE, PICTURE_SIZE);
    panel->setAlignment(Qt::AlignCenter);
    layout->addWidget(panel, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(makeButton(PictureCopy::PictureLoadBtn, tr("Load")));
    buttons->addWidget(makeButton(PictureCopy::PictureSaveBtn, tr("Save")));
    buttons->addWidget(makeButton(PictureCopy::PictureDropBtn, tr("Drop")));
    buttons->addWidget(makeButton(PictureCopy::PictureRefreshBtn, tr("Refresh")));
    buttons->addStretch();
    layout->addLayout(buttons);
    return page;
}

// Has to run after the base showStates, which puts the panel's text back and so removes the
// pixmap.
void RecordDialogWindow::drawPicture(const PictureCopy& copy)
{
    auto* panel = qobject_cast<QLabel*>(control(PictureCopy::PicturePanel));
    if (!panel)
        return;
    const PictureWrapper& p = copy.pictwr;
    QImage image;
    const imaging::ImageCodec* codec = imaging::imageCodec();
    if (codec && copy.present() && p.size() > 0 && p.bytes()) {
        imaging::Bitmap decoded;
        std::string error;
        if (codec->decode(p.bytes(), size_t(p.size()), PictureWrapper::extension(p.format), decoded, error))
            image = drawtools::toQImage(decoded);
    }
    // No codec, no picture and a failed decoding all end here with the panel's text. A QLabel
    // holds either text or a pixmap, so the text is set last.
    if (image.isNull()) {
        panel->setPixmap(QPixmap());
        panel->setText(qtext(dialogForm().controls.text(PictureCopy::PicturePanel)));
        return;
    }
    // The picture is fitted into the panel: 600 by 300 in a panel of 300 by 200 becomes 300 by
    // 150.
    panel->setPixmap(QPixmap::fromImage(image).scaled(
        panel->size().expandedTo(QSize(PICTURE_SIZE, PICTURE_SIZE)), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
