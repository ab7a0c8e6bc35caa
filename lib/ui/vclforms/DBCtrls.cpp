#include "DBCtrls.h"

#include "Guard.h"

#include <Cp1252.h>
#include <SysUtils.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QWidget>

TDBControlLink::TDBControlLink(QWidget* Control) : FControl(Control) {
    FDataLink.OnDataChange = [this] { DataChanged(); };
    FDataLink.OnActiveChange = [this] { DataChanged(); };
    FDataLink.OnEditingChange = [this] { EditingChanged(); };
    FDataLink.OnUpdateData = [this] {
        if (Write && Field()) Write(*Field());
    };
    FFocused = Control->hasFocus();
    Control->installEventFilter(this);
}

TDBControlLink::~TDBControlLink() {
    if (FControl) FControl->removeEventFilter(this);
    FDataLink.OnDataChange = nullptr;
    FDataLink.OnActiveChange = nullptr;
    FDataLink.OnEditingChange = nullptr;
    FDataLink.OnUpdateData = nullptr;
}

void TDBControlLink::SetDataSource(TDataSource* Value) {
    FDataLink.SetDataSource(Value);
    DataChanged();
}

void TDBControlLink::SetDataField(const QString& Value) {
    FDataLink.SetFieldName(Value);
    DataChanged();
}

void TDBControlLink::SetReadOnly(bool Value) {
    FDataLink.SetReadOnly(Value);
    DataChanged();
}

bool TDBControlLink::Edit() {
    if (Free()) return true;
    if (!Field()) return false;
    bool editing = false;
    // Edit may raise (BeforeEdit, a locked row): shown here, the key refused.
    Guard([&] { editing = FDataLink.Edit(); });
    return editing;
}

void TDBControlLink::Modified() {
    if (Showing() || Free()) return;
    if (!Editing() && !Edit()) {
        Reset();
        return;
    }
    FDataLink.Modified();
}

void TDBControlLink::Reset() { FDataLink.Reset(); }

void TDBControlLink::UpdateRecord() { FDataLink.UpdateRecord(); }

QString TDBControlLink::FieldText() const {
    const TField* f = Field();
    if (!f) return {};
    return FFocused && CanModify() ? f->Text() : f->DisplayText();
}

bool TDBControlLink::IsEditKey(const QKeyEvent& Key) {
    if (Key.matches(QKeySequence::Paste) || Key.matches(QKeySequence::Cut) || Key.matches(QKeySequence::Undo) ||
        Key.matches(QKeySequence::Redo))
        return true;
    if (Key.key() == Qt::Key_Backspace || Key.key() == Qt::Key_Delete) return true;
    if (Key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    const QString text = Key.text();
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (!c.isPrint()) return false;
    return true;
}

void TDBControlLink::DataChanged() {
    // Nothing to show: entering and leaving keep what the user chose.
    if (Free()) return;
    ++FShowing;
    const auto done = qScopeGuard([this] { --FShowing; });
    if (SetControlReadOnly) SetControlReadOnly(!CanModify());
    if (Show) Show(Field());
}

void TDBControlLink::EditingChanged() {
    if (OnEditingChange) OnEditingChange();
}

void TDBControlLink::Refuse() { QApplication::beep(); }

void TDBControlLink::Enter() {
    if (FFocused) return;
    FFocused = true;
    if (!IsModified()) DataChanged();
}

void TDBControlLink::Exit() {
    UpdateRecord();
    FFocused = false;
    DataChanged();
}

bool TDBControlLink::AcceptChar(QChar Key) {
    // The fields store Windows-1252 text.
    if ((Key.isPrint() && !Cp1252::IsRepresentable(Key)) || !Edit()) {
        Refuse();
        return false;
    }
    return true;
}

// True when the key is consumed.
bool TDBControlLink::KeyPressed(QKeyEvent& Key) {
    if (Key.key() == Qt::Key_Escape && Key.modifiers() == Qt::NoModifier) {
        // Only a pending change is Esc's here; otherwise the form's Cancel button gets it.
        if (!IsModified()) return false;
        Reset();
        if (SelectAll) SelectAll();
        return true;
    }
    if (!(ChangesValue ? ChangesValue(Key) : IsEditKey(Key))) return false;
    const QString text = Key.text();
    return !AcceptChar(text.size() == 1 ? text[0] : QChar());
}

bool TDBControlLink::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched != FControl) return false;
    bool consumed = false;
    switch (Event->type()) {
        case QEvent::ShortcutOverride:
            // A pending change claims Esc before any shortcut does.
            if (static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape && IsModified()) Event->accept();
            break;
        case QEvent::KeyPress:
            consumed = true;  // a key whose handling raised is refused
            Guard([&] { consumed = KeyPressed(*static_cast<QKeyEvent*>(Event)); });
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (ClickChangesValue && static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton && !Edit()) {
                Refuse();
                consumed = true;
            }
            break;
        case QEvent::FocusIn:
            if (WatchFocus) Guard([this] { Enter(); });
            break;
        case QEvent::FocusOut: {
            // Switching windows (our own message box included) and opening a popup do not leave the control.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(Event)->reason();
            if (!WatchFocus || !FFocused || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                break;
            if (!Guard([this] { Exit(); })) {
                // The write failed (shown): the focus stays, the event is dropped.
                if (SelectAll) SelectAll();
                if (FControl) FControl->setFocus(Qt::OtherFocusReason);
                consumed = true;
            }
            break;
        }
        default:
            break;
    }
    return consumed;
}

void TDBControlLink::TLink::FocusControl(TField* Field) {
    if (Field != this->Field() || !FOwner->FControl) return;
    QWidget* control = FOwner->FControl;
    if (control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------------------------
namespace DBCtrls_impl {

// The fields of a Delphi mask, split at the ';' that no backslash escapes.
QStringList CamposDaMascara(const QString& EditMask) {
    QStringList campos{QString()};
    for (int i = 0; i < EditMask.size(); ++i) {
        const QChar c = EditMask[i];
        if (c == u'\\' && i + 1 < EditMask.size()) {
            campos.last() += c;
            campos.last() += EditMask[++i];
        } else if (c == u';') {
            campos << QString();
        } else {
            campos.last() += c;
        }
    }
    return campos;
}

}  // namespace DBCtrls_impl

TEditMask TEditMask::FromDelphi(const QString& EditMask) {
    TEditMask m;
    const QStringList campos = DBCtrls_impl::CamposDaMascara(EditMask);
    const QString mascara = campos[0];
    if (mascara.isEmpty()) return m;
    m.FSaveLiterals = campos.size() < 2 || campos[1].trimmed() != QLatin1String("0");
    if (campos.size() > 2 && !campos[2].isEmpty()) m.FBlank = campos[2][0];
    // Qt's mask characters: a literal among them needs its backslash.
    static const QString especiais = QStringLiteral("AaNnXx90Dd#HhBb<>![]{}\\");
    auto Literal = [&](QChar c) {
        if (especiais.contains(c)) m.FInputMask += u'\\';
        m.FInputMask += c;
        m.FLiteral << true;
    };
    auto Entrada = [&](QChar Simbolo) {
        m.FInputMask += Simbolo;
        m.FLiteral << false;
    };
    for (int i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara[i];
        switch (c.unicode()) {
            case '!':  // Delphi trims blanks: Qt strips them anyway
                break;
            case '<':
                if (i + 1 < mascara.size() && mascara[i + 1] == u'>') {
                    m.FInputMask += u'!';
                    ++i;
                } else {
                    m.FInputMask += u'<';
                }
                break;
            case '>':
                m.FInputMask += u'>';
                break;
            case '\\':
                if (i + 1 < mascara.size()) Literal(mascara[++i]);
                break;
            case 'L':
                Entrada(u'A');
                break;
            case 'l':
                Entrada(u'a');
                break;
            case 'A':
                Entrada(u'N');
                break;
            case 'a':
                Entrada(u'n');
                break;
            case 'C':
                Entrada(u'X');
                break;
            case 'c':
                Entrada(u'x');
                break;
            case '0':
                Entrada(u'9');
                break;
            case '9':
                Entrada(u'0');
                break;
            case '#':
                Entrada(u'#');
                break;
            case ':':
                Literal(FormatSettings.TimeSeparator);
                break;
            case '/':
                Literal(FormatSettings.DateSeparator);
                break;
            case '_':
                Literal(u' ');
                break;
            default:
                Literal(c);
                break;
        }
    }
    m.FInputMask += u';';
    m.FInputMask += m.FBlank;
    return m;
}

QString TEditMask::Value(const QString& DisplayText) const {
    QString valor;
    for (int i = 0; i < DisplayText.size() && i < FLiteral.size(); ++i) {
        const QChar c = DisplayText[i];
        if (FLiteral[i] ? FSaveLiterals : c != FBlank) valor += c;
    }
    return valor;
}
