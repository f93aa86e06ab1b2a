/*
 * Keeps lists of reals in descending order when asked to, and compares and sums them. The order
 * rests on the callers: add and setSize append without sorting, and insert relies on the entries
 * already descending.
 */
#include "records/scorevector.h"

#include "foundation/logfile.h"
#include "foundation/tools.h"

#include <algorithm>
#include <cstdio>

void ScoreVector::insert(double v)
{
    // Strictly less, so an equal value goes behind its equals: 2 put into [3, 2, 1] lands at index
    // 2.
    auto pos = std::find_if(values.begin(), values.end(), [v](double x) { return x < v; });
    values.insert(pos, v);
}

void ScoreVector::insert(const ScoreVector& v)
{
    // Copy first: v may be this vector.
    const std::vector<double> add = v.values;
    for (double x : add)
        insert(x);
}

void ScoreVector::setSize(int s, int v)
{
    values.resize(size_t(std::max(s, 0)), double(v));
}

int ScoreVector::cmp(const ScoreVector& s, const std::string& tag) const
{
    const int n1 = size();
    const int n2 = s.size();
    if (n1 != n2 && theLogFile && theLogFile->dolog(LOG_DEBUG))
        theLogFile->log(LOG_DEBUG, "Unequal ScoreVector size:" + print() + "-" + s.print() + " [" + tag + "]");
    const int n = std::max(n1, n2);
    for (int i = 0; i < n; ++i) {
        // Missing entries count as 0, so [1] equals [1, 0] but is greater than [1, -1].
        const double a = i < n1 ? values[size_t(i)] : 0.0;
        const double b = i < n2 ? s.values[size_t(i)] : 0.0;
        const int r = theTools.cmp(a, b, -4, false);
        if (r != 0)
            return r;
    }
    return 0;
}

double ScoreVector::sum(int first, int last) const
{
    first = std::max(first, 0);
    // An empty vector makes last -1, and the loop does not run.
    last = std::min(last, size() - 1);
    double s = 0;
    for (int i = first; i <= last; ++i)
        s += values[size_t(i)];
    return s;
}

std::string ScoreVector::print() const
{
    std::string r = "[";
    char buf[64];
    for (size_t i = 0; i < values.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%.2f", values[i]);
        if (i > 0)
            r += ';';
        r += buf;
    }
    return r + "]";
}
