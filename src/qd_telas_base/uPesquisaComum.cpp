#include "uPesquisaComum.h"

#include <Classes.h>
#include <Cp1252.h>
#include <CustomEdit.h>
#include <EncdDecd.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QToolTip>

QString TPesquisaComum::ChaveUltimaPesquisa(const QObject& Form) {
    return QStringLiteral("Pesquisas.") + Form.objectName().mid(3);
}

QString TPesquisaComum::ArquivoColunas(const QObject& Form) {
    return Form.objectName().mid(6) + QStringLiteral(".col");
}

// ---- Controls and status panels --------------------------------------------------------------------------------

QStatusBar* TPesquisaComum::Montar(QWidget* Dialogo, QComboBox* Campo, TztEdit* Texto, TztButton* Pesquisar,
                                   TztButton* Ok, TztDBGrid* Grade, std::function<void()> CampoAlterado,
                                   std::function<bool()> TemLinhas) {
    FCampo = Campo;
    FTexto = Texto;
    FPesquisar = Pesquisar;
    FOk = Ok;
    FGrade = Grade;
    FCampoAlterado = std::move(CampoAlterado);
    FTemLinhas = std::move(TemLinhas);
    FTexto->installEventFilter(Dialogo);
    FGrade->installEventFilter(Dialogo);
    FBarra = new QStatusBar(Dialogo);
    FBarra->setObjectName(QStringLiteral("StatusBar1"));
    FBarra->setSizeGripEnabled(false);
    for (int largura : {130, 120, 50}) FBarra->addWidget(AdicionarPainel(largura), largura == 50 ? 1 : 0);
    static_cast<QBoxLayout*>(Dialogo->layout())->addWidget(FBarra);
    return FBarra;
}

QLabel* TPesquisaComum::AdicionarPainel(int Largura) {
    auto* painel = new QLabel(FBarra);
    painel->setObjectName(QStringLiteral("Panel%1").arg(FPaineis.size()));
    painel->setMinimumWidth(Largura);
    FPaineis << painel;
    if (FPaineis.size() > 3) FBarra->addWidget(painel);
    return painel;
}

void TPesquisaComum::SetTextoStatus(int Indice, const QString& Texto) {
    for (int i = 0; i < FPaineis.size(); ++i)
        if (Indice == -1 || Indice == i) FPaineis[i]->setText(Texto);
    FBarra->repaint();
}

QString TPesquisaComum::TextoStatus(int Indice) const {
    return FPaineis.value(Indice) ? FPaineis[Indice]->text() : QString();
}

void TPesquisaComum::MostrarAguarde() { SetTextoStatus(0, QStringLiteral("Aguarde, processando...")); }

void TPesquisaComum::MostrarQuantidade(const QString& Quantidade) {
    SetTextoStatus(1, QStringLiteral("Qtd registros: ") + Quantidade);
}

// ---- Opening --------------------------------------------------------------------------------------------------

void TPesquisaComum::AoCriar(const QObject& Form) {
    const QString arquivo = ArquivoLayoutColunas(ArquivoColunas(Form));
    if (QFile::exists(arquivo)) FGrade->LoadColumnsFromFile(arquivo);
    SetTextoStatus(-1, QString());
}

void TPesquisaComum::AoMostrar() {
    QString dica = QStringLiteral("Campo de Pesquisa. Use as teclas:");
    for (int i = 0; i < FCampo->count(); ++i)
        dica += sLineBreak + QStringLiteral("<F%1> - ").arg(i + 2) + FCampo->itemText(i);
    FCampo->setToolTip(dica);
    QToolTip::showText(FCampo->mapToGlobal(QPoint(2, 2)), dica, FCampo);
    FTexto->setFocus();
    FCampoAlterado();
    FTexto->selectAll();
}

// ---- Keys and the default button ------------------------------------------------------------------------------

bool TPesquisaComum::TeclaDeCampo(Word Key, TShiftState Shift) {
    if (Shift != TShiftState() || Key < VK_F2 || Key > VK_F8) return false;
    const int indice = Key - VK_F2;
    if (indice >= FCampo->count()) return false;
    FCampo->setCurrentIndex(indice);
    FCampoAlterado();
    FPesquisar->SetDefault(true);
    return true;
}

void TPesquisaComum::TextoAlterado() {
    FOk->SetDefault(false);
    FPesquisar->SetDefault(true);
}

void TPesquisaComum::TextoEntrou() { FPesquisar->SetDefault(true); }

void TPesquisaComum::GradeEntrou() { FOk->SetDefault(true); }

void TPesquisaComum::GradeSaiu() { FOk->SetDefault(false); }

void TPesquisaComum::AposPesquisar() {
    FPesquisar->SetDefault(false);
    FOk->SetDefault(PodeConfirmar());
}

bool TPesquisaComum::LevarTeclaAGrade(int Tecla, Qt::KeyboardModifiers Modificadores) {
    if (Tecla != Qt::Key_Up && Tecla != Qt::Key_Down && Tecla != Qt::Key_PageUp && Tecla != Qt::Key_PageDown)
        return false;
    FGrade->setFocus();
    QKeyEvent baixo(QEvent::KeyPress, Tecla, Modificadores);
    QCoreApplication::sendEvent(FGrade, &baixo);
    QKeyEvent cima(QEvent::KeyRelease, Tecla, Modificadores);
    QCoreApplication::sendEvent(FGrade, &cima);
    return true;
}

bool TPesquisaComum::DigitarNoTexto(const QKeyEvent& Tecla) {
    // Ctrl and Alt keys are commands, not text; Delete comes as code 127.
    const QString texto = Tecla.text();
    if (texto.size() != 1 || texto[0].unicode() < 32 || texto[0].unicode() == 127 ||
        (Tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    FTexto->setFocus();
    FTexto->SetText(texto.toUpper());
    FTexto->setCursorPosition(int(FTexto->Text().size()));
    TextoAlterado();
    return true;
}

bool TPesquisaComum::FiltrarEvento(QObject* Objeto, QEvent* Evento) {
    if (Objeto == FTexto && Evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(Evento);
        return LevarTeclaAGrade(tecla->key(), tecla->modifiers());
    }
    if (Objeto != FGrade) return false;
    switch (Evento->type()) {
        case QEvent::FocusIn:
            GradeEntrou();
            return false;
        case QEvent::FocusOut:
            GradeSaiu();
            return false;
        case QEvent::KeyPress:
            return DigitarNoTexto(*static_cast<QKeyEvent*>(Evento));
        default:
            return false;
    }
}

// ---- The last search ------------------------------------------------------------------------------------------

void TPesquisaComum::CarregarUltimaPesquisa(const QString& Chave) {
    try {
        const QString guardado = GetLocalConfig().LerString(Chave, QString());
        TStringList lista;
        lista.SetText(Cp1252::Decode(DecodeBase64(guardado.toLatin1())));
        // First use, or a field that is no number: the second field.
        const int campo = StrToIntDef(lista.Values(QStringLiteral("campo")), 1);
        FCampo->setCurrentIndex(campo < FCampo->count() ? campo : -1);
        FTexto->SetText(lista.Values(QStringLiteral("valor")));
    } catch (...) {
        // A stored search that can't be read leaves the dialog as it was.
    }
    FTexto->selectAll();
}

void TPesquisaComum::SalvarUltimaPesquisa(const QString& Chave) const {
    QString lista = QStringLiteral("campo=") + IntToStr(FCampo->currentIndex()) + sLineBreak;
    if (!FTexto->Text().isEmpty()) lista += QStringLiteral("valor=") + FTexto->Text() + sLineBreak;
    // One line, however long the text: a station-settings entry is one line.
    // The text in the old program's code page, as it stored it.
    const QByteArray codificado = EncodeBase64(Cp1252::Encode(lista), false);
    GetLocalConfig().GravarString(Chave, QString::fromLatin1(codificado));
}
