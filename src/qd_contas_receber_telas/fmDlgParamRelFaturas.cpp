/*
 * Collects the filters for the invoice listing and shows the report built from them. The customer
 * and seller codes are what the report uses; the names beside them are for display, filled by a
 * search or by a lookup when a code field loses focus. Ok goes through PrepararRelatorio, which
 * checks the period, copies the controls into a new report object and has it assemble its query,
 * and then the report is displayed. The dialog stays open afterwards.
 */
#include "fmDlgParamRelFaturas.h"

#include "repListagemFaturas.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmClientes.h>
#include <dmConnection.h>
#include <dmImageLists.h>
#include <dmVendedores.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaVendedor.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uUtilidadesImpressao.h>
#include <ztButton.h>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmDlgParamRelFaturas::TfrmDlgParamRelFaturas(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) { CriarComponentes(); }

TfrmDlgParamRelFaturas::~TfrmDlgParamRelFaturas() = default;

void TfrmDlgParamRelFaturas::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelFaturas"));
    SetCaption(QStringLiteral("Listagem de Faturas"));
    SetClientSize(520, 330);
    auto* vertical = new QVBoxLayout(Corpo());
    vertical->setContentsMargins(10, 8, 10, 4);
    auto* grupos = new QHBoxLayout;
    vertical->addLayout(grupos);
    // The group box is the parent of each button, and Qt makes sibling radio buttons exclusive, so
    // the status choice and the date choice do not disturb each other. The text goes through
    // fromUtf8 because it can hold accented letters.
    const auto radio = [](QGroupBox* Grupo, QHBoxLayout* Linha, const char* Nome, const char* Texto) {
        auto* r = new QRadioButton(QString::fromUtf8(Texto), Grupo);
        r->setObjectName(QLatin1String(Nome));
        Linha->addWidget(r);
        return r;
    };
    auto* status = new QGroupBox(QStringLiteral("Status"), Corpo());
    status->setObjectName(QStringLiteral("rgpStatus"));
    auto* ls = new QHBoxLayout(status);
    rbAberta = radio(status, ls, "rbAberta", "Aberta");
    rbFinalizada = radio(status, ls, "rbFinalizada", "Finalizada");
    rbAmbos = radio(status, ls, "rbAmbos", "Ambos");
    rbAberta->setChecked(true);
    grupos->addWidget(status);
    auto* data = new QGroupBox(QStringLiteral("Filtrar por Data"), Corpo());
    data->setObjectName(QStringLiteral("rgpFiltrarData"));
    auto* ld = new QHBoxLayout(data);
    rbAbertura = radio(data, ld, "rbAbertura", "Abertura");
    rbFinalizacao = radio(data, ld, "rbFinalizacao", "Finalização");
    rbAbertura->setChecked(true);
    grupos->addWidget(data);

    auto* g = new QGridLayout;
    vertical->addLayout(g);
    // Builds one row of code field, search button and name field. The pointers are taken by
    // reference, so the call assigns the dialog's own members; until it has run they cannot be
    // connected to anything.
    const auto pessoa = [&](int Linha, const char* Rotulo, const char* NomeCod, TztEdit*& Cod, const char* NomeBotao,
                            TSpeedButton*& Botao, const char* NomeNome, TztEdit*& Nome) {
        g->addWidget(new QLabel(QString::fromUtf8(Rotulo), Corpo()), Linha, 0);
        Cod = new TztEdit(Corpo(), QLatin1String(NomeCod));
        Cod->setFixedWidth(70);
        Cod->SetOptions(foNumeric);
        // Nine digits keep the code within an int: 999999999 fits below 2147483647, while a
        // ten-digit code could overflow, and toInt would then return 0.
        Cod->SetMaxLength(9);
        Botao = new TSpeedButton(Corpo(), QLatin1String(NomeBotao));
        Botao->setToolTip(QStringLiteral("Clique aqui ou pressione a tecla F3 para pesquisar um cliente."));
        Nome = new TztEdit(Corpo(), QLatin1String(NomeNome));
        Nome->SetReadOnly(true);
        // The name takes no focus, so Tab goes past it and the user cannot edit it; its content
        // comes from the searches and MostrarNomes.
        Nome->setFocusPolicy(Qt::NoFocus);
        auto* h = new QHBoxLayout;
        h->addWidget(Cod);
        h->addWidget(Botao);
        h->addWidget(Nome, 1);
        g->addLayout(h, Linha, 1);
    };
    pessoa(0, "Cliente:", "edtCodCliente", edtCodCliente, "spdFindCliente", spdFindCliente, "edtNomeCliente",
           edtNomeCliente);
    pessoa(1, "Vendedor:", "edtCodVendedor", edtCodVendedor, "spdFindVendedor", spdFindVendedor, "edtNomeVendedor",
           edtNomeVendedor);
    chkOrdenarVendedor = new QCheckBox(QStringLiteral("Ordena as Faturas por Vendedor"), Corpo());
    chkOrdenarVendedor->setObjectName(QStringLiteral("chkOrdenarVendedor"));
    vertical->addWidget(chkOrdenarVendedor);
    fmePeriodo1 = new TfmePeriodo(Corpo());
    fmePeriodo1->setObjectName(QStringLiteral("fmePeriodo1"));
    vertical->addWidget(fmePeriodo1);
    vertical->addStretch();

    // Without a modal result Ok leaves the dialog open, so the listing can be run again with other
    // filters.
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    Ligar(spdFindCliente, &QToolButton::clicked, this, [this] { PesquisarCliente(); });
    Ligar(spdFindVendedor, &QToolButton::clicked, this, [this] { PesquisarVendedor(); });
    // Leaving either code field refreshes both names. The lookup waits for the exit instead of
    // running on each keystroke.
    Ligar(edtCodCliente, &TztCustomEdit::Exit, this, [this] { MostrarNomes(); });
    Ligar(edtCodVendedor, &TztCustomEdit::Exit, this, [this] { MostrarNomes(); });
}

void TfrmDlgParamRelFaturas::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdFindCliente->setIcon(lupa);
    spdFindVendedor->setIcon(lupa);
    const TDateTime hoje = Date();
    // The period starts out as the current month so far: opened on 18 March, it shows 1 March to
    // 18 March. On the first of a month both dates are the same day.
    fmePeriodo1->SetDataInicial(QVariant::fromValue(StartOfTheMonth(hoje)));
    fmePeriodo1->SetDataFinal(QVariant::fromValue(hoje));
}

void TfrmDlgParamRelFaturas::FormKeyDown(Word& Key, TShiftState Shift) {
    // F3 without modifiers acts on the code field that has the focus. Zeroing Key marks it as
    // handled; with the focus elsewhere, F3 goes on to the base dialog like any other key.
    if (Key == VK_F3 && Shift == 0) {
        QWidget* foco = QApplication::focusWidget();
        if (foco == edtCodCliente || foco == edtCodVendedor) {
            Key = 0;
            foco == edtCodCliente ? PesquisarCliente() : PesquisarVendedor();
            return;
        }
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgParamRelFaturas::PesquisarCliente() {
    IBundlePtr dados;
    // A cancelled search returns here and leaves the current code and name as they were.
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    edtCodCliente->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    // The name is filled directly from the search result, since MostrarNomes runs when a code
    // field is left, not when its text is set.
    edtNomeCliente->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmDlgParamRelFaturas::PesquisarVendedor() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaVendedor::Pesquisar(dados, TfrmDlgPesquisaVendedor::fvVendedores)) return;
    edtCodVendedor->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    edtNomeVendedor->SetText(dados->GetString(QStringLiteral("nome")));
}

// Looks up both codes again and rewrites both names. An empty field converts to 0 and skips its
// lookup, and an unknown code finds no record; either way the name is blanked, so a name from an
// earlier code does not linger. The code itself is not touched. Without a connection the names
// stay as they are.
void TfrmDlgParamRelFaturas::MostrarNomes() {
    if (!Connection) return;
    const int cliente = edtCodCliente->Text().trimmed().toInt();
    const int vendedor = edtCodVendedor->Text().trimmed().toInt();
    TClientes clientes(nullptr, Connection->Contexto());
    // The record is read only after FindByKey has found it; the order of the conditions guarantees
    // that.
    edtNomeCliente->SetText(cliente > 0 && clientes.FindByKey(cliente) ? clientes.GetNome() : QString());
    TVendedores vendedores(nullptr, Connection->Contexto());
    edtNomeVendedor->SetText(vendedor > 0 && vendedores.FindByKey(vendedor) ? vendedores.GetApelido() : QString());
}

// Returns a report ready to be shown, owned by the caller. The period is checked first, so the
// error for a missing date is thrown before a report object is created.
std::unique_ptr<TqrListagemFaturas> TfrmDlgParamRelFaturas::PrepararRelatorio() {
    const QVariant inicio = fmePeriodo1->GetDataInicial(), fim = fmePeriodo1->GetDataFinal();
    if (inicio.isNull() || fim.isNull())
        throw uAppCore::EValidationError(QString::fromUtf8("Informe as duas datas do período."));
    auto relatorio = std::make_unique<TqrListagemFaturas>();
    // Open invoices are the fallback when neither of the other buttons is ticked, which matches
    // the default set in CriarComponentes.
    relatorio->Status = rbFinalizada->isChecked() ? TqrListagemFaturas::stFinalizadas
                        : rbAmbos->isChecked()    ? TqrListagemFaturas::stAmbas
                                                  : TqrListagemFaturas::stAbertas;
    relatorio->FiltrarPor = rbFinalizacao->isChecked() ? TqrListagemFaturas::dtFinalizacao : TqrListagemFaturas::dtAbertura;
    // An empty code reaches the report as 0.
    relatorio->ClienteId = edtCodCliente->Text().trimmed().toInt();
    relatorio->VendedorId = edtCodVendedor->Text().trimmed().toInt();
    relatorio->OrdenarPorVendedor = chkOrdenarVendedor->isChecked();
    relatorio->DataIni = VarToDateTime(inicio);
    relatorio->DataFin = VarToDateTime(fim);
    // Called last, once the filters are in place; a new filter has to be assigned above this call.
    relatorio->MontarConsulta();
    return relatorio;
}

void TfrmDlgParamRelFaturas::btnOkClick() {
    // The pointer holds the report until ExibirRelatorio returns, and frees it even if that call
    // throws.
    std::unique_ptr<TqrListagemFaturas> relatorio = PrepararRelatorio();
    ExibirRelatorio(*relatorio);
}

void TfrmDlgParamRelFaturas::Executar() {
    TFormPtr<TfrmDlgParamRelFaturas> dialogo(TForm::Create<TfrmDlgParamRelFaturas>());
    dialogo->ShowModal();
}
