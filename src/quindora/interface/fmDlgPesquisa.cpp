#include "fmDlgPesquisa.h"

#include <Classes.h>
#include <Cp1252.h>
#include <CustomEdit.h>
#include <EncdDecd.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QScopeGuard>
#include <QStatusBar>
#include <QToolButton>
#include <QToolTip>

namespace fmDlgPesquisa_impl {

const QString crlf = QStringLiteral("\r\n");

QLabel* NovoRotulo(QWidget* Pai, const char* Nome, const QString& Texto, QWidget* Amigo) {
    auto* rotulo = new QLabel(Texto, Pai);
    rotulo->setObjectName(QString::fromLatin1(Nome));
    rotulo->setBuddy(Amigo);
    return rotulo;
}

}  // namespace fmDlgPesquisa_impl

TfrmDlgPesquisa::TfrmDlgPesquisa(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) { CriarComponentes(); }

void TfrmDlgPesquisa::CriarComponentes() {
    using namespace fmDlgPesquisa_impl;
    setObjectName(QStringLiteral("frmDlgPesquisa"));
    SetCaption(QStringLiteral("Pesquisa"));
    SetClientSize(560, 420);

    IBTransaction1.Params().SetText(QStringLiteral("read_committed\r\nrec_version\r\nnowait\r\nread"));
    IBTransaction1.SetAutoStopAction(saRollback);
    IBTransaction1.SetDefaultAction(TARollback);
    if (Connection) {
        IBTransaction1.SetDefaultDatabase(&Connection->Database1);
        for (TztIBQuery* q : {&Query1, &Query2}) q->SetDatabase(&Connection->Database1);
    }
    for (TztIBQuery* q : {&Query1, &Query2}) q->SetTransaction(&IBTransaction1);
    DataSource1.SetDataSet(&Query1);
    DataSource1.SetAutoEdit(false);
    Query1.BeforeOpen = [this](TDataSet&) { Query1BeforeOpen(); };
    Query1.AfterOpen = [this](TDataSet&) { Query1AfterOpen(); };
    Query1.AfterClose = [this](TDataSet&) { Query1AfterClose(); };

    QWidget* corpo = Corpo();
    auto* vertical = new QVBoxLayout(corpo);
    vertical->setContentsMargins(8, 8, 8, 4);
    vertical->setSpacing(6);
    auto* linha = new QGridLayout;
    linha->setHorizontalSpacing(6);
    linha->setVerticalSpacing(2);

    cboCampo = new QComboBox(corpo);
    cboCampo->setObjectName(QStringLiteral("cboCampo"));
    cboCampo->addItems({QStringLiteral("CEP"), QStringLiteral("Logradouro")});
    cboCampo->setToolTip(QStringLiteral("Escolha o campo a pesquisar..."));
    cboCampo->setMinimumWidth(120);
    lblCampo = NovoRotulo(corpo, "lblCampo", QStringLiteral("&Campo:"), cboCampo);

    edtWhat = new TztEdit(corpo, QStringLiteral("edtWhat"));
    edtWhat->setToolTip(
        QStringLiteral("Digite aqui o que você deseja pesquisar.\n"
                       "DICA: Use o caractere % como um caractere coringa. Com ele é possível "
                       "pesquisar o conteúdo em qualquer parte. Ex:\n"
                       "Pesquisando %MAR% você encontraria os registros onde MAR estivesse em "
                       "qualquer parte (início, meio ou fim)"));
    lblWhat = NovoRotulo(corpo, "lblWhat", QStringLiteral("&Procurar por:"), edtWhat);

    btnPesquisar = new TztButton(corpo, QStringLiteral("btnPesquisar"));
    btnPesquisar->SetCaption(QStringLiteral("Pes&quisar"));
    btnPesquisar->setToolTip(
        QStringLiteral("Pressione este botão para efetuar a pesquisa pelo valor digitado no "
                       "campo 'Procurar por'"));
    btnPesquisar->setFixedSize(75, 25);

    chkContarRegistros = new QCheckBox(QStringLiteral("Con&tar registros"), corpo);
    chkContarRegistros->setObjectName(QStringLiteral("chkContarRegistros"));
    chkContarRegistros->setToolTip(
        QStringLiteral("Marque para ver a quantidade de registros encontrados. "
                       "Desmarque p/ uma pesquisa mais rápida"));

    DBNavigator1 = new QWidget(corpo);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto* navegacao = new QHBoxLayout(DBNavigator1);
    navegacao->setContentsMargins(0, 0, 0, 0);
    navegacao->setSpacing(0);
    const struct {
        const char* Nome;
        const char* Texto;
        QString Dica;
        void (TDataSet::*Acao)();
    } botoes[] = {
        {"btnPrimeiro", "|<", QStringLiteral("Primeiro registro"), &TDataSet::First},
        {"btnAnterior", "<", QStringLiteral("Registro anterior"), &TDataSet::Prior},
        {"btnProximo", ">", QStringLiteral("Próximo registro"), &TDataSet::Next},
        {"btnUltimo", ">|", QStringLiteral("Último registro"), &TDataSet::Last},
    };
    for (const auto& b : botoes) {
        auto* botao = new QToolButton(DBNavigator1);
        botao->setObjectName(QString::fromLatin1(b.Nome));
        botao->setText(QString::fromLatin1(b.Texto));
        botao->setToolTip(b.Dica);
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setFixedSize(24, 22);
        navegacao->addWidget(botao);
        auto acao = b.Acao;
        Ligar(botao, &QToolButton::clicked, this, [this, acao] {
            if (Query1.Active()) (Query1.*acao)();
        });
    }

    linha->addWidget(lblCampo, 0, 0);
    linha->addWidget(lblWhat, 0, 1);
    linha->addWidget(cboCampo, 1, 0);
    linha->addWidget(edtWhat, 1, 1);
    linha->addWidget(btnPesquisar, 1, 2);
    linha->addWidget(chkContarRegistros, 1, 3);
    linha->addWidget(DBNavigator1, 1, 4);
    linha->setColumnStretch(1, 1);
    vertical->addLayout(linha);

    FDetalhes = new QWidget(corpo);
    FDetalhes->setObjectName(QStringLiteral("Detalhes"));
    vertical->addWidget(FDetalhes);

    DBGrid1 = new TztDBGrid(corpo, QStringLiteral("DBGrid1"));
    DBGrid1->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgAlwaysShowSelection);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(&DataSource1);
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(11);
    DBGrid1->setFont(fonte);
    QPalette cores = DBGrid1->palette();
    cores.setColor(QPalette::Base, QColor(221, 221, 221));  // the old clBtnFace-like 14540253
    DBGrid1->setPalette(cores);
    vertical->addWidget(DBGrid1, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (int largura : {130, 120, 50}) {
        auto* painel = new QLabel(StatusBar1);
        painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        painel->setMinimumWidth(largura);
        FPaineis << painel;
        StatusBar1->addWidget(painel, largura == 50 ? 1 : 0);
    }
    static_cast<QBoxLayout*>(layout())->addWidget(StatusBar1);

    // Ok decides in its own handler: no rows, no result.
    btnOk->SetModalResult(mrNone);
    btnOk->setEnabled(false);

    Ligar(cboCampo, &QComboBox::activated, this, &TfrmDlgPesquisa::cboCampoChange);
    Ligar(edtWhat, &QLineEdit::textChanged, this, &TfrmDlgPesquisa::edtWhatChange);
    Ligar(edtWhat, &TztCustomEdit::Enter, this, &TfrmDlgPesquisa::edtWhatEnter);
    Ligar(btnPesquisar, &QPushButton::clicked, this, &TfrmDlgPesquisa::btnPesquisarClick);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgPesquisa::btnOkClick);
    Ligar(DBGrid1, &QAbstractItemView::doubleClicked, this, &TfrmDlgPesquisa::DBGrid1DblClick);
    DBGrid1->OnTitleClick = [this](TColumn& Column) { Guard([&] { DBGrid1TitleClick(Column); }); };
    edtWhat->installEventFilter(this);
    DBGrid1->installEventFilter(this);
}

TfrmDlgPesquisa::~TfrmDlgPesquisa() {
    // FormDestroy: the layout is written whatever happened before.
    try {
        DBGrid1->SaveColumnsToFile(ArquivoColunas());
    } catch (...) {
    }
    DBGrid1->SetDataSource(nullptr);
}

void TfrmDlgPesquisa::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    const QString arquivo = ArquivoColunas();
    if (QFile::exists(arquivo)) DBGrid1->LoadColumnsFromFile(arquivo);
    SetTextoStatus(-1, QString());
}

void TfrmDlgPesquisa::FormShow() {
    TfrmDlgOkCancelHelpApp::FormShow();
    CarregarUltimaPesquisa();
    QString dica = QStringLiteral("Campo de Pesquisa. Use as teclas:");
    for (int i = 0; i < cboCampo->count(); ++i)
        dica += fmDlgPesquisa_impl::crlf + QStringLiteral("<F%1> - ").arg(i + 2) + cboCampo->itemText(i);
    cboCampo->setToolTip(dica);
    QToolTip::showText(cboCampo->mapToGlobal(QPoint(2, 2)), dica, cboCampo);
    edtWhat->setFocus();
    CampoAlterado();
    edtWhat->selectAll();
}

void TfrmDlgPesquisa::FormClose(TCloseAction& Action) {
    TfrmDlgOkCancelHelpApp::FormClose(Action);
    SalvarUltimaPesquisa();
}

void TfrmDlgPesquisa::FormKeyDown(Word& Key, TShiftState Shift) {
    TForm::FormKeyDown(Key, Shift);
    if (Shift != TShiftState() || Key < VK_F2 || Key > VK_F8) return;
    const int indice = Key - VK_F2;
    if (indice >= cboCampo->count()) return;
    cboCampo->setCurrentIndex(indice);
    CampoAlterado();
    btnPesquisar->SetDefault(true);
}

void TfrmDlgPesquisa::SetTextoStatus(int Indice, const QString& Texto) {
    for (int i = 0; i < FPaineis.size(); ++i)
        if (Indice == -1 || Indice == i) FPaineis[i]->setText(Texto);
    StatusBar1->repaint();
}

QString TfrmDlgPesquisa::TextoStatus(int Indice) const {
    return FPaineis.value(Indice) ? FPaineis[Indice]->text() : QString();
}

QString TfrmDlgPesquisa::ChaveUltimaPesquisa() const { return QStringLiteral("Pesquisas.") + objectName().mid(3); }

QString TfrmDlgPesquisa::ArquivoColunas() const { return objectName().mid(6) + QStringLiteral(".col"); }

// ---- Searching ------------------------------------------------------------------------------------------------

void TfrmDlgPesquisa::DefinirParametro(const QString& Nome, const QVariant& Valor) { FParametros[Nome] = Valor; }

QString TfrmDlgPesquisa::TextoLike(const QString& Texto) { return Texto.contains(u'%') ? Texto : Texto + u'%'; }

void TfrmDlgPesquisa::AplicarParametros(TztIBQuery& Query) const {
    for (auto it = FParametros.cbegin(); it != FParametros.cend(); ++it)
        if (TParam* p = Query.Params().FindParam(it.key())) p->SetValue(it.value());
}

bool TfrmDlgPesquisa::TemLinhas() const { return Query1.Active() && !Query1.IsEmpty(); }

void TfrmDlgPesquisa::btnPesquisarClick() {
    ValidarPesquisa();
    {
        TCursorGuard ampulheta;
        ExecutarPesquisa();
    }
    AposPesquisar();
}

void TfrmDlgPesquisa::ExecutarPesquisa() {
    Query1.Close();
    Query1.SQL().Clear();
    FParametros.clear();
    MontarSQL();
    if (!OrdemAtual.isEmpty()) Query1.Ordem = OrdemAtual;
    Query1.MontarSQL();
    AplicarParametros(Query1);
    Query1.Open();
}

void TfrmDlgPesquisa::AposPesquisar() {
    btnPesquisar->SetDefault(false);
    btnOk->SetDefault(TemLinhas());
}

void TfrmDlgPesquisa::Query1BeforeOpen() {
    SetTextoStatus(0, QStringLiteral("Aguarde, processando..."));
    TCursorGuard ampulheta;
    if (!chkContarRegistros->isChecked()) return;
    Query2.Close();
    Query2.Campos = QStringLiteral("Count(*)");
    Query2.Tabelas = Query1.Tabelas;
    Query2.Condicoes.Assign(Query1.Condicoes);
    Query2.Ordem.clear();
    Query2.MontarSQL();
    AplicarParametros(Query2);
    Query2.Open();
    SetTextoStatus(1, QStringLiteral("Qtd registros: ") + Query2.Fields()[0].AsString());
    Query2.Close();
}

void TfrmDlgPesquisa::Query1AfterOpen() {
    btnOk->setEnabled(!Query1.IsEmpty());
    SetTextoStatus(0, QString());
}

void TfrmDlgPesquisa::Query1AfterClose() {
    btnOk->setEnabled(false);
    SetTextoStatus(-1, QString());
}

// ---- Ordering -------------------------------------------------------------------------------------------------

QString TfrmDlgPesquisa::CampoOrdenacao(TColumn& Column) { return Column.FieldName(); }

void TfrmDlgPesquisa::AlternarOrdenacao(TColumn& Column) {
    const QString campo = CampoOrdenacao(Column);
    OrdemAtual = campo.compare(OrdemAtual, Qt::CaseInsensitive) == 0 ? campo + QStringLiteral(" DESC") : campo;
}

void TfrmDlgPesquisa::DBGrid1TitleClick(TColumn& Column) {
    if (!TemLinhas()) return;
    AlternarOrdenacao(Column);
    const QString titulo = Column.Title().Caption().isEmpty() ? Column.FieldName() : Column.Title().Caption();
    const bool descendente = OrdemAtual.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive);
    Query1.DisableControls();
    const auto fim = qScopeGuard([this] { Query1.EnableControls(); });
    TCursorGuard ampulheta;
    Query1.Close();
    Query1.Ordem = OrdemAtual;
    Query1.MontarSQL();
    AplicarParametros(Query1);
    Query1.Open();
    SetTextoStatus(2, QStringLiteral("Ordernado por: ") + titulo);
    DBGrid1->SetSortMarker(Column, descendente ? smDown : smUp);
}

// ---- Focus, keys and the result -------------------------------------------------------------------------------

void TfrmDlgPesquisa::cboCampoChange() {
    CampoAlterado();
    btnPesquisar->SetDefault(true);
}

void TfrmDlgPesquisa::edtWhatChange() {
    // The search text is always upper case.
    const QString maiusculo = edtWhat->text().toUpper();
    if (maiusculo != edtWhat->text()) {
        const int cursor = edtWhat->cursorPosition();
        edtWhat->setText(maiusculo);
        edtWhat->setCursorPosition(cursor);
        return;  // the change comes back here
    }
    btnOk->SetDefault(false);
    btnPesquisar->SetDefault(true);
}

void TfrmDlgPesquisa::edtWhatEnter() { btnPesquisar->SetDefault(true); }

bool TfrmDlgPesquisa::edtWhatKeyDown(Word Key) {
    if (Key != VK_UP && Key != VK_DOWN && Key != VK_PRIOR && Key != VK_NEXT) return false;
    DBGrid1->setFocus();
    const Qt::Key tecla = Key == VK_UP      ? Qt::Key_Up
                          : Key == VK_DOWN  ? Qt::Key_Down
                          : Key == VK_PRIOR ? Qt::Key_PageUp
                                            : Qt::Key_PageDown;
    QKeyEvent baixo(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(DBGrid1, &baixo);
    QKeyEvent cima(QEvent::KeyRelease, tecla, Qt::NoModifier);
    QApplication::sendEvent(DBGrid1, &cima);
    return true;
}

void TfrmDlgPesquisa::DBGrid1Enter() { btnOk->SetDefault(true); }

void TfrmDlgPesquisa::DBGrid1Exit() { btnOk->SetDefault(false); }

bool TfrmDlgPesquisa::DBGrid1KeyPress(QChar Key) {
    if (Key.unicode() < 32) return false;
    edtWhat->setFocus();
    edtWhat->setText(QString(Key));
    edtWhat->setCursorPosition(int(edtWhat->text().size()));
    return true;
}

void TfrmDlgPesquisa::btnOkClick() {
    if (TemLinhas()) SetModalResult(mrOk);
}

void TfrmDlgPesquisa::DBGrid1DblClick() { btnOkClick(); }

bool TfrmDlgPesquisa::eventFilter(QObject* Watched, QEvent* Event) {
    bool tomado = false;
    Guard([&] {
        if (Watched == edtWhat && Event->type() == QEvent::KeyPress) {
            auto* tecla = static_cast<QKeyEvent*>(Event);
            if (tecla->modifiers() == Qt::NoModifier || tecla->modifiers() == Qt::KeypadModifier) {
                const int k = tecla->key();
                const Word vk = k == Qt::Key_Up         ? VK_UP
                                : k == Qt::Key_Down     ? VK_DOWN
                                : k == Qt::Key_PageUp   ? VK_PRIOR
                                : k == Qt::Key_PageDown ? VK_NEXT
                                                        : 0;
                tomado = vk && edtWhatKeyDown(vk);
            }
        } else if (Watched == DBGrid1) {
            if (Event->type() == QEvent::FocusIn)
                DBGrid1Enter();
            else if (Event->type() == QEvent::FocusOut)
                DBGrid1Exit();
            else if (Event->type() == QEvent::KeyPress) {
                auto* tecla = static_cast<QKeyEvent*>(Event);
                const QString texto = tecla->text();
                if (texto.size() == 1 && !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                    tomado = DBGrid1KeyPress(texto[0]);
            }
        }
    });
    return tomado || TfrmDlgOkCancelHelpApp::eventFilter(Watched, Event);
}

// ---- The last search ------------------------------------------------------------------------------------------

void TfrmDlgPesquisa::CarregarUltimaPesquisa() {
    try {
        const QString guardado = GetLocalConfig().LerString(ChaveUltimaPesquisa(), QString());
        TStringList lista;
        lista.SetText(Cp1252::Decode(DecodeBase64(guardado.toLatin1())));
        const int campo = StrToIntDef(lista.Values(QStringLiteral("campo")), 1);
        const QString valor = lista.Values(QStringLiteral("valor"));
        cboCampo->setCurrentIndex(campo);
        edtWhat->SetText(valor);
    } catch (...) {
        // A stored search that can't be read leaves the dialog as it was.
    }
    edtWhat->selectAll();
}

void TfrmDlgPesquisa::SalvarUltimaPesquisa() {
    using fmDlgPesquisa_impl::crlf;
    QString lista = QStringLiteral("campo=") + IntToStr(cboCampo->currentIndex()) + crlf;
    if (!edtWhat->Text().isEmpty()) lista += QStringLiteral("valor=") + edtWhat->Text() + crlf;
    // Without line breaks: a station-settings entry is one line, and long
    // texts must come back whole.
    const QByteArray codificado = EncodeBase64(Cp1252::Encode(lista), false);
    GetLocalConfig().GravarString(ChaveUltimaPesquisa(), QString::fromLatin1(codificado));
}
