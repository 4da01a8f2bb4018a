// Small makers of the dialogs' controls: each control named by its component name.
#pragma once

#include <QComboBox>
#include <QString>
#include <QWidget>

#include <utility>

namespace dialogs {

// A new control of `parent` named `name` (its component name), constructed with `args`.
template <typename Widget, typename... Args>
Widget* Make(QWidget* parent, const char* name, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A drop-down list that takes no typed text, as wide as its longest entry.
inline QComboBox* MakeList(QWidget* parent, const char* name) {
    auto* list = Make<QComboBox>(parent, name);
    list->setEditable(false);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

}  // namespace dialogs
