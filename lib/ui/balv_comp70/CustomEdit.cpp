#include "CustomEdit.h"

#include <DateUtils.h>
#include <Math.h>
#include <MessageHook.h>
#include <uAppCoreString.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>

namespace CustomEdit_impl {

// Letters of the old program's code page: blank, A to Z and the Portuguese accents.
bool EhLetra(QChar C) {
    static const QString acentos = QStringLiteral("ÀÁÂÃÇÉÊÍÓÔÕÚàáâãçéêíóôõú");
    const char16_t u = C.unicode();
    return u == u' ' || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || acentos.contains(C);
}

bool EhDigito(QChar C) { return C >= u'0' && C <= u'9'; }

bool EhControle(QChar C) { return C.unicode() < 32; }

QString Casas(int Quantas) { return QString(Quantas, u'#'); }

// The look one edit of a group hands to the others of its parent.
class TGrupoEvent : public QEvent {
public:
    TGrupoEvent(int Grupo, TztCustomEdit* Origem) : QEvent(Tipo()), Grupo(Grupo), Origem(Origem) {}
    static QEvent::Type Tipo() {
        static const auto tipo = QEvent::Type(QEvent::registerEventType());
        return tipo;
    }
    const int Grupo;
    TztCustomEdit* const Origem;
};

// Set while an edit takes the focus back from a refused exit: the control the
// focus was heading for gets a focus-out it never had a focus-in for.
bool RetomandoFoco = false;

}  // namespace CustomEdit_impl

TztCustomEdit::TztCustomEdit(QWidget* Parent, const QString& Nome) : QLineEdit(Parent) {
    setObjectName(Nome);
    FDateFormat = FormatSettings.ShortDateFormat;
    SetAlignment(taLeftJustify);
}

void TztCustomEdit::SetEditStyle(TEditType Valor) {
    FEditStyle = Valor;
    if (Valor == esFloat || Valor == esCurrency) SetAlignment(taRightJustify);
    if (Valor == esCurrency && FDecimalPlaces == 0) FDecimalPlaces = 2;
    if (Valor == esDateTime && DataValida(text())) setText(FormatDateTime(FDateFormat, StrToDateTime(text())));
    UpdateDisplay();
}

void TztCustomEdit::SetDecimalPlaces(int Valor) {
    FDecimalPlaces = qBound(0, Valor, 18);
    UpdateDisplay();
}

void TztCustomEdit::SetDisplaySymbol(bool Valor) {
    FDisplaySymbol = Valor;
    UpdateDisplay();
}

void TztCustomEdit::SetAlignment(TAlignment Valor) {
    FAlignment = Valor;
    const Qt::Alignment horizontal = Valor == taRightJustify ? Qt::AlignRight
                                     : Valor == taCenter     ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignVCenter);
}

void TztCustomEdit::SetGroupIndex(int Valor) {
    FGroupIndex = Valor;
    DivulgarAparencia();
}

QColor TztCustomEdit::Color() const { return palette().color(QPalette::Base); }

void TztCustomEdit::SetColor(const QColor& Valor) {
    QPalette p = palette();
    p.setColor(QPalette::Base, Valor);
    setPalette(p);
}

void TztCustomEdit::SetCtl3D(bool Valor) {
    setFrame(Valor);
    DivulgarAparencia();
}

double TztCustomEdit::AsFloat() const {
    const double valor = TextToFloat(text());
    return FEditStyle == esPercentage ? valor / 100 : valor;
}

::Currency TztCustomEdit::AsCurrency() const {
    ::Currency valor;
    if (!TryStrToCurr(TextoNumerico(text()), valor)) return ::Currency();
    return FEditStyle == esPercentage ? valor / 100 : valor;
}

void TztCustomEdit::SetAsFloat(double Valor) {
    setText(FormatFloat(QStringLiteral("###############0.") + CustomEdit_impl::Casas(FDecimalPlaces), Valor));
    UpdateDisplay();
}

qint64 TztCustomEdit::AsInteger() const { return Trunc(AsFloat()); }

void TztCustomEdit::SetAsInteger(qint64 Valor) {
    setText(IntToStr(Valor));
    UpdateDisplay();
}

TDateTime TztCustomEdit::AsDateTime() const {
    TDateTime data;
    if (TryStrToDateTime(text(), data)) return data;
    const QString campo = Rotulo();
    if (campo.isEmpty()) throw EConvertError(QString::fromUtf8("\"%1\" não é uma data válida").arg(text()));
    throw EConvertError(QString::fromUtf8("\"%1\" não é uma data válida para o campo \"%2\"").arg(text(), campo));
}

QString TztCustomEdit::Rotulo() const {
    if (const QWidget* janela = window())
        for (const QLabel* r : janela->findChildren<QLabel*>())
            if (r->buddy() == this) {
                QString nome = r->text().remove(u'&').trimmed();
                if (nome.endsWith(u':')) nome.chop(1);
                if (!nome.trimmed().isEmpty()) return nome.trimmed();
            }
    return accessibleName().isEmpty() ? objectName() : accessibleName();
}

bool TztCustomEdit::Sobrescreve() const { return FEditStyle == esDateTime && inputMask().isEmpty(); }

// As a mask would: a character typed inside the text replaces the one after
// the caret (a digit before a separator lands after it), and digits typed at
// the end get the day's and the month's separators.
void TztCustomEdit::PrepararSobrescrita(QChar Key) {
    if (!Sobrescreve() || CustomEdit_impl::EhControle(Key)) return;
    if (hasSelectedText()) {
        if (selectedText() != text()) return;  // the selection is what the key replaces
        del();
    }
    const QString t = text();
    const QChar barra = FormatSettings.DateSeparator;
    const bool digito = CustomEdit_impl::EhDigito(Key);
    int posicao = cursorPosition();
    const auto separador = [&](QChar C) { return C == barra || C == FormatSettings.TimeSeparator || C == u' '; };
    if (posicao < t.size() && digito && separador(t[posicao])) ++posicao;
    if (posicao < t.size()) {
        setSelection(posicao, 1);
        return;
    }
    setCursorPosition(posicao);
    const auto digitos = [&](int De, int Ate) {
        for (int i = De; i < Ate; ++i)
            if (!CustomEdit_impl::EhDigito(t[i])) return false;
        return true;
    };
    // Day first, as the date forms of the screens are.
    const bool diaPrimeiro = FDateFormat.startsWith(u'd', Qt::CaseInsensitive);
    if (digito && diaPrimeiro &&
        ((t.size() == 2 && digitos(0, 2)) || (t.size() == 5 && digitos(0, 2) && t[2] == barra && digitos(3, 5))))
        insert(QString(barra));
}

void TztCustomEdit::SetAsDateTime(TDateTime Valor) {
    setText(FormatDateTime(FDateFormat, Valor));
    UpdateDisplay();
}

bool TztCustomEdit::IsEmpty() const { return Trim(text()).isEmpty(); }

QString TztCustomEdit::TextoNumerico(const QString& S) const {
    const QChar separador = FormatSettings.DecimalSeparator;
    const bool negativo = (S.contains(u'(') && S.contains(u')')) || S.contains(u'-');
    const int separadoresPermitidos = FEditStyle == esInteger ? 0 : 1;
    QString numero;
    int separadores = 0;
    for (QChar c : S) {
        if (CustomEdit_impl::EhDigito(c)) {
            numero += c;
        } else if (c == separador) {
            if (separadores == separadoresPermitidos) break;
            ++separadores;
            numero += c;
        }
    }
    numero = Trim(numero);
    if (negativo) numero.prepend(u'-');
    if (numero.isEmpty() || numero == QStringLiteral("-")) numero = QStringLiteral("0");
    return numero;
}

double TztCustomEdit::TextToFloat(const QString& S) const {
    double valor = 0;
    return TryStrToFloat(TextoNumerico(S), valor) ? valor : 0;
}

void TztCustomEdit::UpdateDisplay() {
    if (hasFocus() && FActiveFocus)
        ShowEditText();
    else
        ShowFormattedText();
}

bool TztCustomEdit::RecolherErroDoEvento(std::exception_ptr Erro) {
    if (FEmitindo == 0) return false;
    if (!FErroEvento) FErroEvento = std::move(Erro);
    return true;
}

void TztCustomEdit::DoEnter() {
    if (FActiveFocus) ShowEditText();
    EmitirEvento(&TztCustomEdit::Enter);
}

void TztCustomEdit::DoExit() {
    if (!text().isEmpty() && (FOptions & foCaptalizeFirst)) setText(TString::ProperCase(text()));
    // A bare day means this month: 15 becomes 15/12 in December.
    if (FEditStyle == esDateTime && !text().isEmpty() && !text().contains(FormatSettings.DateSeparator))
        setText(text() + FormatSettings.DateSeparator + IntToStr(MonthOf(Date())));
    if (!text().isEmpty()) ShowFormattedText();
    EmitirEvento(&TztCustomEdit::Exit);
}

void TztCustomEdit::KeyPress(QChar& Key) { (void)Key; }

void TztCustomEdit::ShowFormattedText() {
    const double valor = AsFloat();
    QString s = text();
    switch (FEditStyle) {
        case esDateTime:
            if (!s.isEmpty() && DataValida(s)) s = FormatDateTime(FDateFormat, StrToDateTime(s));
            break;
        case esInteger:
            s = Format(QStringLiteral("%.") + IntToStr(FDecimalPlaces) + QStringLiteral("d"), {Trunc(valor)});
            break;
        case esFloat:
            s = FormatFloat(QStringLiteral("#################0.") + CustomEdit_impl::Casas(FDecimalPlaces), valor);
            break;
        case esCurrency:
            s = FloatToStrF(valor, FDisplaySymbol ? ffCurrency : ffNumber, 15, FDecimalPlaces);
            break;
        case esPercentage:
            s = FloatToStrF(valor * 100, ffFixed, 15, FDecimalPlaces);
            if (FDisplaySymbol) s += u'%';
            break;
        case esGeneral:
        case esBarCode:
            break;
    }
    if (s != text()) setText(s);
}

void TztCustomEdit::ShowEditText() {
    const double valor = AsFloat();
    QString s = text();
    switch (FEditStyle) {
        case esInteger:
            s = IntToStr(Trunc(valor));
            break;
        case esFloat:
            s = FloatToStrF(valor, ffGeneral, 15, 0);
            break;
        case esCurrency:
            s = FloatToStrF(valor, ffFixed, 15, FDecimalPlaces);
            break;
        case esPercentage:
            s = FloatToStrF(valor * 100, ffFixed, 15, FDecimalPlaces);
            break;
        case esGeneral:
        case esDateTime:
        case esBarCode:
            break;
    }
    if (s != text()) setText(s);
    if (FAutoSelect && hasFocus()) selectAll();
}

void TztCustomEdit::EmitirEvento(void (TztCustomEdit::*Sinal)()) {
    FErroEvento = nullptr;
    ++FEmitindo;
    (this->*Sinal)();
    --FEmitindo;
    if (auto erro = std::exchange(FErroEvento, nullptr)) std::rethrow_exception(erro);
}

void TztCustomEdit::focusInEvent(QFocusEvent* Evento) {
    QLineEdit::focusInEvent(Evento);
    // Coming back to the window, or back from a refused exit, is no new entry.
    if (CustomEdit_impl::RetomandoFoco || FDentro) return;
    FDentro = true;
    Guard([this] { DoEnter(); });
}

void TztCustomEdit::focusOutEvent(QFocusEvent* Evento) {
    QLineEdit::focusOutEvent(Evento);
    const auto motivo = Evento->reason();
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) return;
    if (CustomEdit_impl::RetomandoFoco || !FDentro || FSaindo) return;
    FDentro = false;
    FSaindo = true;
    Guard([this] { SairDoControle(); });
    FSaindo = false;
}

void TztCustomEdit::SairDoControle() {
    try {
        DoExit();
    } catch (...) {
        RetomarFoco();
        if (FEditStyle == esDateTime && !IsEmpty() && !DataValida(text())) {
            ::MessageBox(QStringLiteral("Data inválida"), QStringLiteral("Erro"), MB_OK | MB_ICONERROR);
            return;
        }
        throw;
    }
}

void TztCustomEdit::RetomarFoco() {
    FDentro = true;
    CustomEdit_impl::RetomandoFoco = true;
    setFocus(Qt::OtherFocusReason);
    CustomEdit_impl::RetomandoFoco = false;
    if (FActiveFocus) ShowEditText();
}

void TztCustomEdit::keyPressEvent(QKeyEvent* Evento) {
    Guard([&] {
        const int tecla = Evento->key();
        const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        if (enter && (Evento->modifiers() & Qt::ControlModifier)) {
            Evento->accept();
            return;
        }
        if (enter) {
            // Enter keeps its dialog meaning; only a bar-code reader's Enter
            // reaches the edit (returnPressed ends the code).
            QChar k = u'\r';
            KeyPress(k);
            if (FEditStyle == esBarCode && !k.isNull())
                QLineEdit::keyPressEvent(Evento);
            else
                Evento->ignore();
            return;
        }
        // Only typed characters are filtered: shortcuts (Ctrl+C, Ctrl+V …),
        // Esc, Delete and the movement keys go on as they are.
        const QString digitado = Evento->text();
        const bool caractere = digitado.size() == 1 && tecla != Qt::Key_Delete && tecla != Qt::Key_Escape &&
                               !(Evento->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
                               (!CustomEdit_impl::EhControle(digitado[0]) || tecla == Qt::Key_Backspace);
        if (!caractere) {
            QLineEdit::keyPressEvent(Evento);
            return;
        }
        QChar k = digitado[0];
        if (FiltrarTecla(k)) KeyPress(k);
        if (!k.isNull() && tecla != Qt::Key_Backspace) PrepararSobrescrita(k);
        if (k.isNull()) {
            Evento->accept();
        } else if (k == digitado[0]) {
            QLineEdit::keyPressEvent(Evento);
        } else {
            insert(QString(k));
            Evento->accept();
        }
    });
}

// The style's key filter; false (and Key null) when the key is refused.
bool TztCustomEdit::FiltrarTecla(QChar& Key) {
    bool aceita = true;
    switch (FEditStyle) {
        case esInteger:
        case esFloat:
        case esCurrency:
        case esPercentage:
        case esBarCode:
            aceita = FiltrarNumero(Key);
            break;
        case esDateTime:
            aceita = CustomEdit_impl::EhControle(Key) || CustomEdit_impl::EhDigito(Key) ||
                     Key == FormatSettings.DateSeparator || Key == FormatSettings.TimeSeparator;
            break;
        case esGeneral:
            if (!FAcceptChars.contains(Key)) {
                if (CustomEdit_impl::EhLetra(Key))
                    aceita = FOptions & foAlpha;
                else if (CustomEdit_impl::EhDigito(Key))
                    aceita = FOptions & foNumeric;
                else if (!CustomEdit_impl::EhControle(Key))
                    aceita = FOptions & foChar;
            }
            break;
    }
    if (!aceita) Key = QChar();
    return aceita;
}

bool TztCustomEdit::FiltrarNumero(QChar& Key) {
    const QChar separador = FormatSettings.DecimalSeparator;
    const QString atual = text();
    const bool decimal = FEditStyle == esFloat || FEditStyle == esCurrency || FEditStyle == esPercentage;
    if (decimal) {
        if (Key == FormatSettings.ThousandSeparator) Key = separador;
        const int existente = atual.indexOf(separador);
        if (Key == separador && existente >= 0) {
            // A second comma jumps to the decimals, so the next digits replace them.
            setSelection(existente + 1, atual.size() - existente - 1);
            return false;
        }
    }
    if (Key == u'\b') return true;

    QString novo = atual;
    int pos = cursorPosition();
    if (hasSelectedText()) {
        pos = selectionStart();
        novo.remove(pos, selectedText().size());
    }
    novo.insert(pos, Key);

    QString permitidos = QStringLiteral("0123456789-()");
    if (decimal) permitidos += separador;
    if (FEditStyle == esCurrency && !FormatSettings.CurrencyString.isEmpty())
        permitidos += FormatSettings.CurrencyString[0];
    if (FEditStyle == esPercentage) permitidos += u'%';
    if (!permitidos.contains(Key)) return false;
    if (atual.contains(separador)) {
        const int primeiro = novo.indexOf(separador);
        const int depois = primeiro < 0 ? 0 : novo.size() - primeiro - 1;
        if (depois > FDecimalPlaces || Key == separador) return false;
    }
    return true;
}

void TztCustomEdit::changeEvent(QEvent* Evento) {
    QLineEdit::changeEvent(Evento);
    if (Evento->type() == QEvent::FontChange || Evento->type() == QEvent::PaletteChange)
        Guard([this] { DivulgarAparencia(); });
}

bool TztCustomEdit::event(QEvent* Evento) {
    if (Evento->type() != CustomEdit_impl::TGrupoEvent::Tipo()) return QLineEdit::event(Evento);
    const auto* grupo = static_cast<CustomEdit_impl::TGrupoEvent*>(Evento);
    if (FGroupIndex != 0 && grupo->Grupo == FGroupIndex && grupo->Origem != this) {
        FCopiandoGrupo = true;
        setFont(grupo->Origem->font());
        SetColor(grupo->Origem->Color());
        setFrame(grupo->Origem->hasFrame());
        FCopiandoGrupo = false;
    }
    return true;
}

// Hands this edit's font, colour and frame to the other edits of its group
// among the parent's controls. A copy being made is not passed on again.
void TztCustomEdit::DivulgarAparencia() {
    if (FGroupIndex == 0 || FCopiandoGrupo || !parentWidget()) return;
    const auto irmaos = parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* irmao : irmaos) {
        if (irmao == this) continue;
        CustomEdit_impl::TGrupoEvent aviso(FGroupIndex, this);
        QCoreApplication::sendEvent(irmao, &aviso);
    }
}

bool TztCustomEdit::DataValida(const QString& S) const {
    TDateTime data;
    return TryStrToDateTime(S, data);
}

TztEdit::TztEdit(QWidget* Parent, const QString& Nome) : TztCustomEdit(Parent, Nome) {}

TNumEdit::TNumEdit(QWidget* Parent, const QString& Nome) : TztCustomEdit(Parent, Nome) {
    SetDecimalPlaces(2);
    SetEditStyle(esFloat);
}

TBoundLabel::TBoundLabel(TztCustomLabeledEdit* Edit, QWidget* Parent) : QLabel(Parent), FEdit(Edit) { setBuddy(Edit); }

void TBoundLabel::SetCaption(const QString& Valor) {
    setText(Valor);
    FEdit->SetLabelPosicao();
}

TztCustomLabeledEdit::TztCustomLabeledEdit(QWidget* Parent, const QString& Nome)
    : TztCustomEdit(Parent, Nome), FEditLabel(new TBoundLabel(this, Parent)) {
    FEditLabel->setObjectName(Nome.isEmpty() ? QString() : Nome + QStringLiteral("_EditLabel"));
    SetLabelPosicao();
}

TztCustomLabeledEdit::~TztCustomLabeledEdit() { delete FEditLabel.data(); }

void TztCustomLabeledEdit::SetLabelPosition(TLabelPosition Valor) {
    FLabelPosition = Valor;
    SetLabelPosicao();
}

void TztCustomLabeledEdit::SetLabelSpacing(int Valor) {
    FLabelSpacing = Valor;
    SetLabelPosicao();
}

void TztCustomLabeledEdit::SetLabelPosicao() {
    if (!FEditLabel) return;
    FEditLabel->adjustSize();
    const QSize rotulo = FEditLabel->size();
    const QRect r = geometry();
    QPoint p;
    switch (FLabelPosition) {
        case lpAbove:
            p = {r.x(), r.y() - rotulo.height() - FLabelSpacing};
            break;
        case lpBelow:
            p = {r.x(), r.y() + r.height() + FLabelSpacing};
            break;
        case lpLeft:
            p = {r.x() - rotulo.width() - FLabelSpacing, r.y() + (r.height() - rotulo.height()) / 2};
            break;
        case lpRight:
            p = {r.x() + r.width() + FLabelSpacing, r.y() + (r.height() - rotulo.height()) / 2};
            break;
    }
    FEditLabel->move(p);
}

void TztCustomLabeledEdit::moveEvent(QMoveEvent* Evento) {
    TztCustomEdit::moveEvent(Evento);
    SetLabelPosicao();
}

void TztCustomLabeledEdit::resizeEvent(QResizeEvent* Evento) {
    TztCustomEdit::resizeEvent(Evento);
    SetLabelPosicao();
}

void TztCustomLabeledEdit::changeEvent(QEvent* Evento) {
    TztCustomEdit::changeEvent(Evento);
    if (Evento->type() == QEvent::EnabledChange && FEditLabel)
        FEditLabel->setEnabled(!testAttribute(Qt::WA_ForceDisabled));
    if (Evento->type() == QEvent::LayoutDirectionChange && FEditLabel)
        FEditLabel->setLayoutDirection(layoutDirection());
}

bool TztCustomLabeledEdit::event(QEvent* Evento) {
    const bool tratado = TztCustomEdit::event(Evento);
    if (!FEditLabel) return tratado;
    switch (Evento->type()) {
        case QEvent::ShowToParent:
            FEditLabel->show();
            break;
        case QEvent::HideToParent:
            FEditLabel->hide();
            break;
        case QEvent::ParentChange:
            FEditLabel->setParent(parentWidget());
            if (!isHidden()) FEditLabel->show();
            SetLabelPosicao();
            break;
        default:
            break;
    }
    return tratado;
}

TztLabeledEdit::TztLabeledEdit(QWidget* Parent, const QString& Nome) : TztCustomLabeledEdit(Parent, Nome) {}
