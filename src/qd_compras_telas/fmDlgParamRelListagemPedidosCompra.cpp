/*
 * Collects the period, statuses, supplier and order of the purchase order listing in a bundle and
 * runs the report with it. Executar builds the bundle first, so a ticked filter without a value
 * stops the run with an error before the report is called. The status table is shared by position:
 * the rows of the list, the saved string of ticks and the letters sent to the report all follow
 * its order. The ticks are read from the local configuration when the dialog is built and written
 * back when it is destroyed.
 */
#include "fmDlgParamRelListagemPedidosCompra.h"

#include "repListagemPedidosCompra.h"
#include "uCompras.h"
#include "uTelasCompras.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaForn.h>
#include <frPeriodo.h>
#include <uAppCore.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgParamRelListagemPedidosCompra_impl {

using uCompras::Tx;

// The value under this key is one character per status row, "1" for ticked and "0" for not.
const char* const ChaveStatus = "DlgParamRelListagemPedidosCompra.CheckListStatus";
// Caption and letter of each status. Reordering the entries would give ticks already saved to
// other statuses, and the constructor's loop counts five, so a new entry needs that count raised
// too.
const std::pair<const char*, const char*> StatusListagem[] = {
    {"Em Aberto", "A"}, {"Aguardando Aprovação", "G"}, {"Pendente", "P"}, {"Baixado", "B"}, {"Cancelado", "C"}};

}  // namespace fmDlgParamRelListagemPedidosCompra_impl

using namespace fmDlgParamRelListagemPedidosCompra_impl;

TfrmDlgParamRelListagemPedidosCompra::TfrmDlgParamRelListagemPedidosCompra(QWidget* Owner)
    : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelListagemPedidosCompra"));
    SetCaption(Tx("Listagem de Pedidos de Compra"));
    SetClientSize(520, 330);
    SetKeyPreview(true);
    // The rows below are inserted by position, which needs the base dialog's layout to be a
    // QVBoxLayout with the period frame at index 0.
    auto* layout = static_cast<QVBoxLayout*>(Corpo()->layout());
    layout->setContentsMargins(12, 8, 12, 4);

    chkStatus = new QCheckBox(QStringLiteral("Status"), Corpo());
    chkStatus->setObjectName(QStringLiteral("chkStatus"));
    lstStatus = new QListWidget(Corpo());
    lstStatus->setObjectName(QStringLiteral("lstStatus"));
    lstStatus->setFlow(QListView::LeftToRight);
    lstStatus->setWrapping(true);
    // Three columns, two rows: every status in sight.
    lstStatus->setGridSize(QSize(162, 22));
    // Two rows of 22 use 44 of these 50 pixels, and three columns of 162 use 486 of the 520 wide
    // dialog. That gives six cells for five statuses; with the scroll bar off, a seventh would be
    // out of sight.
    lstStatus->setFixedHeight(50);
    lstStatus->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QString marcados = GetLocalConfig().LerString(QLatin1String(ChaveStatus), QStringLiteral("11110"));
    for (int i = 0; i < 5; ++i) {
        auto* item = new QListWidgetItem(Tx(StatusListagem[i].first), lstStatus);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // With "11110" the first four rows are ticked and "Cancelado" is not. mid() past the end
        // gives an empty string, so a saved value that is too short leaves the remaining rows
        // unticked.
        item->setCheckState(marcados.mid(i, 1) == u"1" ? Qt::Checked : Qt::Unchecked);
    }
    chkFornecedor = new QCheckBox(QStringLiteral("Fornecedor"), Corpo());
    chkFornecedor->setObjectName(QStringLiteral("chkFornecedor"));
    edtCodFornecedor = new TztEdit(Corpo(), QStringLiteral("edtCodFornecedor"));
    edtCodFornecedor->SetEditStyle(esInteger);
    edtCodFornecedor->SetMaxLength(6);
    edtCodFornecedor->setFixedWidth(70);
    spdFindFornecedor = BotaoPesquisa(Corpo(), "spdFindFornecedor");
    edtNomeFornecedor = new TztEdit(Corpo(), QStringLiteral("edtNomeFornecedor"));
    edtNomeFornecedor->SetReadOnly(true);
    edtNomeFornecedor->setFocusPolicy(Qt::NoFocus);
    edtNomeFornecedor->setStyleSheet(QStringLiteral("background: rgb(192, 192, 192);"));
    cboOrdem = new QComboBox(Corpo());
    cboOrdem->setObjectName(QStringLiteral("cboOrdem"));
    // Filtros sends the position as text, from "0" for the number to "4" for the value, so the
    // order of the entries is part of what the report receives.
    cboOrdem->addItems({Tx("Número"), Tx("Data"), Tx("Fornecedor"), Tx("Status"), Tx("Valor")});

    auto* fornecedor = new QHBoxLayout;
    fornecedor->addWidget(edtCodFornecedor);
    fornecedor->addWidget(spdFindFornecedor);
    fornecedor->addWidget(edtNomeFornecedor, 1);
    auto* ordem = new QHBoxLayout;
    auto* lblOrdem = new QLabel(Tx("Ordenar por"), Corpo());
    lblOrdem->setBuddy(cboOrdem);
    ordem->addWidget(lblOrdem);
    ordem->addWidget(cboOrdem);
    ordem->addStretch(1);
    int i = 1;  // after the period frame
    // Counting i up keeps the rows in the order written here and pushes down whatever the base
    // dialog placed after the period frame.
    layout->insertWidget(i++, chkStatus);
    layout->insertWidget(i++, lstStatus);
    layout->insertWidget(i++, chkFornecedor);
    layout->insertLayout(i++, fornecedor);
    layout->insertLayout(i++, ordem);

    Ligar(edtCodFornecedor, &TztCustomEdit::Exit, this, &TfrmDlgParamRelListagemPedidosCompra::edtCodFornecedorExit);
    Ligar(spdFindFornecedor, &QToolButton::clicked, this, &TfrmDlgParamRelListagemPedidosCompra::spdFindFornecedorClick);
}

// Saves the ticks however the dialog was closed, even if no listing was run. The list can still be
// read here because Qt deletes child widgets only after this body has finished.
TfrmDlgParamRelListagemPedidosCompra::~TfrmDlgParamRelListagemPedidosCompra() {
    Guard([this] {
        QString marcados;
        for (int i = 0; i < lstStatus->count(); ++i) marcados += lstStatus->item(i)->checkState() == Qt::Checked ? u'1' : u'0';
        GetLocalConfig().GravarString(QLatin1String(ChaveStatus), marcados);
    });
}

// A code of zero or below empties the name without a query. An unknown code is reported in the
// name field and not by an exception, so the user can still move on to another field.
void TfrmDlgParamRelListagemPedidosCompra::edtCodFornecedorExit() {
    const qint64 codigo = edtCodFornecedor->AsInteger();
    if (codigo <= 0) {
        edtNomeFornecedor->SetText(QString());
        return;
    }
    IConsultaPtr q = uCompras::Consulta(TDBContext::Compartilhado(),
                                        QStringLiteral("select arazaosocial from fornecedor where acodfornecedor = :codigo"),
                                        {{"codigo", codigo}});
    q->Open();
    // The empty test has to come first, since there is a field value to read only when a row was
    // found.
    edtNomeFornecedor->SetText(q->IsEmpty() ? Tx("(NÃO CADASTRADO)") : q->Fields()[0].AsString().trimmed());
}

// Shared by the search button and F3. Code and name both come from the chosen record, so no
// further query is made; a cancelled search or a missing bundle leaves both fields alone.
void TfrmDlgParamRelListagemPedidosCompra::PesquisarFornecedor() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados) || !dados) return;
    edtCodFornecedor->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    edtNomeFornecedor->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmDlgParamRelListagemPedidosCompra::spdFindFornecedorClick() {
    // The user pointer is tested before its permissions are read, so with nobody logged in the
    // click ends in the access error and not in a null dereference.
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QStringLiteral("FORNECEDORES")))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    PesquisarFornecedor();
}

void TfrmDlgParamRelListagemPedidosCompra::FormKeyDown(Word& Key, TShiftState Shift) {
    // Acts on a plain F3 in the supplier code only; any other key, or F3 elsewhere, goes on to the
    // base dialog.
    if (Key == VK_F3 && Shift == 0 && focusWidget() == edtCodFornecedor) {
        Key = 0;
        PesquisarFornecedor();
        return;
    }
    TfrmDlgParamRelPeriodo::FormKeyDown(Key, Shift);
}

// The two dates and the order are put in on each call, while "status" and "cod_forn" are present
// only when their boxes are ticked. A supplier code left in the field therefore has no effect
// while its box is clear.
IBundlePtr TfrmDlgParamRelListagemPedidosCompra::Filtros() {
    auto b = std::make_shared<TBundle>();
    // A null date, an open end of the period, becomes an empty string and is not converted.
    const auto data = [](const QVariant& V) { return V.isNull() ? QString() : DateTimeToStr(VarToDateTime(V)); };
    b->SetString(QStringLiteral("dt_ini"), data(fmePeriodo1->GetDataInicial()));
    b->SetString(QStringLiteral("dt_fin"), data(fmePeriodo1->GetDataFinal()));
    if (chkStatus->isChecked()) {
        // Letters are gathered in table order: with the first and third rows ticked the bundle
        // gets "A,P". Ticking the box with no row marked is an error, so an empty list is never
        // sent.
        QStringList letras;
        for (int i = 0; i < lstStatus->count(); ++i)
            if (lstStatus->item(i)->checkState() == Qt::Checked) letras << QLatin1String(StatusListagem[i].second);
        if (letras.isEmpty())
            throw uAppCore::EValidationError(Tx("Erro: Selecione pelo menos um status e tente novamente"));
        b->SetString(QStringLiteral("status"), letras.join(u','));
    }
    if (chkFornecedor->isChecked()) {
        if (edtCodFornecedor->AsInteger() == 0)
            throw uAppCore::EValidationError(Tx("Erro: Informe um fornecedor válido e tente novamente"));
        b->SetInteger(QStringLiteral("cod_forn"), int(edtCodFornecedor->AsInteger()));
    }
    b->SetString(QStringLiteral("ordem"), QString::number(cboOrdem->currentIndex()));
    return b;
}

void TfrmDlgParamRelListagemPedidosCompra::Executar() {
    // Kept ahead of the report call: an exception from Filtros leaves here with nothing run, and
    // the dialog stays as the user filled it.
    const IBundlePtr filtros = Filtros();
    TqrListagemPedidosCompra::Executar(filtros, GetLocalConfig().ImpressoraPedidoCompra().GetPreVisualizar());
}

void TfrmDlgParamRelListagemPedidosCompra::Exibir() {
    TFormPtr<TfrmDlgParamRelListagemPedidosCompra> f(TForm::Create<TfrmDlgParamRelListagemPedidosCompra>());
    f->ShowModal();
}
