#pragma once

#include <QColor>
#include <QStackedWidget>

#include <vector>

namespace platform {

// A page control with hidden tabs: pages keep their numbers, and the current
// page is chosen by number. Each page is an empty widget that the rooms of a
// form fill with their controls.
class PageControl : public QStackedWidget {
    Q_OBJECT
public:
    PageControl(int pageCount, QWidget *parent = nullptr);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    QWidget *page(int number) const;

    // The colour every page fills its background with.
    void setPageBackground(const QColor &colour);

    int Tab() const { return currentIndex(); }
    void setTab(int number);

private:
    std::vector<QWidget *> pages_;
};

} // namespace platform
