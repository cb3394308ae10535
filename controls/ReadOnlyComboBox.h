// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An editable drop-down box whose edit part can be made read-only, so that a disabled or locked
// box still shows its text in normal colours and cannot be typed into. A click on a read-only
// edit part opens the list, as a click on the arrow does. The mouse wheel changes the choice
// only once the box has the focus, never in passing over it.

#include <QComboBox>

namespace merlin {

class CReadOnlyComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CReadOnlyComboBox(QWidget* parent = nullptr);

    // The edit part becomes read-only; whether the box is enabled does not change.
    void MakeReadOnly();
    bool IsReadOnly() const;

protected:
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepNormalColours();
};

} // namespace merlin
