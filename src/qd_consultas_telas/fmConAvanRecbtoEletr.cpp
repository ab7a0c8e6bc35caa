#include "fmConAvanRecbtoEletr.h"

#include <Variants.h>
#include <fmCadAdmCartoes.h>
#include <fmCadClientes.h>
#include <fmDlgInfoPedidoOS.h>
#include <fmDlgPesquisaCartoesBandeiras.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaNotas.h>
#include <fmDlgPesquisaPedidoVenda.h>
#include <fmDlgPropRecbtoEletr.h>
#include <uCompras.h>
#include <uTelasCompras.h>
#include "uTelasConsultas.h"
#include <uVisNotasFormsFactory.h>

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <System.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace fmConAvanRecbtoEletr_impl {

using uCompras::Tx;

const char* const TiposPedidoRecbto[] = {"V", "P", "S", "R"};
const quint8 MascarasPedidoRecbto[] = {1, 2, 8, 64};
const char* const TiposOperacao[] = {"CC", "CD", "BB", "DB", "TB", "PX"};
const char* const StatusRecbto[] = {"P", "A", "C"};
const char* const Parcelamentos[] = {"L", "A"};

enum TGrupoRecbto { rbNenhum, rbPedido, rbVenda, rbCliente, rbAdm, rbPOS, rbParcelamento, rbBandeira };
const char* const GruposRecbto[] = {"",        "Pedido/Serviço", "Venda",        "Cliente",
                                    "Administradora", "POS",     "Parcelamento", "Bandeira"};

const struct {
    const char* Campo;
    const char* Titulo;
    TGrupoRecbto Grupo;
} ColunasRecbto[] = {
    {"DH_TRANSACAO", "Data/Hora", rbNenhum},
    {"DESCR_TIPO_PEDIDO", "Tipo", rbPedido},
    {"NUM_PEDIDO", "Número", rbPedido},
    {"DESCR_MODELO_VENDA", "Modelo", rbVenda},
    {"NUM_VENDA", "Número", rbVenda},
    {"CHAVE_ACESSO", "Chave de Acesso", rbVenda},
    {"COD_CLIENTE", "Código", rbCliente},
    {"NOME_CLIENTE", "Nome", rbCliente},
    {"COD_ADM", "Código", rbAdm},
    {"NOME_ADM", "Nome", rbAdm},
    {"COD_POS", "Código", rbPOS},
    {"NOME_POS", "Nome", rbPOS},
    {"SERIAL_POS", "Serial", rbPOS},
    {"TIPO_OPERACAO", "Tipo", rbNenhum},
    {"NUM_AUT", "Nº Aut", rbNenhum},
    {"NSU", "NSU", rbNenhum},
    {"TIPO_PARCELAMENTO", "Tipo", rbParcelamento},
    {"NUM_PARCELAS", "Qtde", rbParcelamento},
    {"COD_BANDEIRA", "Código", rbBandeira},
    {"BANDEIRA", "Descrição", rbBandeira},
    {"COD_BANDEIRA_SEFAZ", "Cód. Sefaz", rbBandeira},
    {"VR_VENDA", "Vr Venda (A)", rbNenhum},
    {"TX_ADM", "Tx Adm", rbNenhum},
    {"VR_TX_ADM", "Vr Tx Adm (B)", rbNenhum},
    {"TX_ANTECIP", "Tx Antecip", rbNenhum},
    {"VR_TX_ANTECIP", "Vr Tx Antecip (C)", rbNenhum},
    {"VR_LIQ", "Vr Liq (D)=(A)-(B)-(C)", rbNenhum},
    {"VR_PARCELA", "Vr Parc", rbNenhum},
    {"VR_RECEBIDO", "Vr Receb (E)", rbNenhum},
    {"VR_EM_ABERTO", "Vr Em Aberto (F)=(D)-(E)", rbNenhum},
};

std::pair<bool, QString> NomeRecbto(const char* Sql, qint64 Codigo) {
    IConsultaPtr q = uCompras::Consulta(TDBContext(), QLatin1String(Sql), {{"codigo", Codigo}});
    q->Open();
    if (q->IsEmpty()) return {false, {}};
    return {true, q->Fields()[0].AsString()};
}

}  // namespace fmConAvanRecbtoEletr_impl

using namespace fmConAvanRecbtoEletr_impl;

TfmeFiltrosRecbtoEletr::TfmeFiltrosRecbtoEletr(QWidget* Owner) : QWidget(Owner) {
    setObjectName(QStringLiteral("fmeFiltros"));
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(0, 8, 0, 0);
    TLinhasFiltro linhas(this, grade);
    const auto caixa = [&linhas](const char* Nome, const char* Texto) { return linhas.Caixa(Nome, Texto); };
    const auto combo = [this](const char* Nome, const QStringList& Itens) { return NovaListaEscolhas(this, Nome, Itens); };
    const auto adicionar = [&linhas](QWidget* Rotulo, std::initializer_list<QWidget*> Widgets) {
        linhas.Linha(Rotulo, Widgets);
    };
    fmePeriodo = new TfmePeriodo(this);
    fmePeriodo->setObjectName(QStringLiteral("fmePeriodo"));
    adicionar(new QLabel(Tx("Período"), this), {fmePeriodo});
    cboCampo = combo("cboCampo", {Tx("Nº Autorização"), Tx("Nº NSU")});
    edtProcura = new TztEdit(this, QStringLiteral("edtProcura"));
    edtProcura->setMinimumWidth(280);
    Ligar(edtProcura, &QLineEdit::textEdited, this, [this](const QString& T) {
        const int cursor = edtProcura->cursorPosition();
        edtProcura->setText(T.toUpper());
        edtProcura->setCursorPosition(cursor);
    });
    adicionar(new QLabel(QStringLiteral("Pesquisar por"), this), {cboCampo, edtProcura});
    chkAdministradora = caixa("chkAdministradora", "Administradora");
    edtCodAdm = CaixaCodigo(this, "edtCodAdm", 6);
    spdFindAdm = BotaoPesquisa(this, "spdFindAdm");
    edtNomeAdm = CaixaNome(this, "edtNomeAdm");
    edtNomeAdm->setMinimumWidth(320);
    adicionar(chkAdministradora, {edtCodAdm, spdFindAdm, edtNomeAdm});
    chkBandeira = caixa("chkBandeira", "Bandeira");
    edtCodBandeira = CaixaCodigo(this, "edtCodBandeira", 3);
    spdFindBandeira = BotaoPesquisa(this, "spdFindBandeira");
    edtDescrBandeira = CaixaNome(this, "edtDescrBandeira");
    edtDescrBandeira->setMinimumWidth(320);
    adicionar(chkBandeira, {edtCodBandeira, spdFindBandeira, edtDescrBandeira});
    chkChaveAcesso = caixa("chkChaveAcesso", "Chave de Acesso");
    edtChaveAcesso = new TztEdit(this, QStringLiteral("edtChaveAcesso"));
    edtChaveAcesso->SetMaxLength(44);
    edtChaveAcesso->setFixedWidth(340);
    spdFindChaveAcesso = BotaoPesquisa(this, "spdFindChaveAcesso");
    adicionar(chkChaveAcesso, {edtChaveAcesso, spdFindChaveAcesso});
    chkPedido = caixa("chkPedido", "Nº Pedido/Serviço");
    cboTipoPedido = combo("cboTipoPedido", {QStringLiteral("DAV"), Tx("Pré-Venda"), Tx("Serviço (Pedido)"),
                                            Tx("Serviço (Service)")});
    edtNumPedido = CaixaCodigo(this, "edtNumPedido", 11);
    spdFindPedido = BotaoPesquisa(this, "spdFindPedido");
    adicionar(chkPedido, {cboTipoPedido, edtNumPedido, spdFindPedido});
    chkRomaneio = caixa("chkRomaneio", "Nº Romaneio");
    edtNumRomaneio = CaixaCodigo(this, "edtNumRomaneio", 6);
    spdFindRomaneio = BotaoPesquisa(this, "spdFindRomaneio");
    adicionar(chkRomaneio, {edtNumRomaneio, spdFindRomaneio});
    chkTipoOperacao = caixa("chkTipoOperacao", "Tipo de &Operação");
    cboTipoOperacao = combo("cboTipoOperacao", {Tx("Cartão de Crédito"), Tx("Cartão de Débito"), Tx("Boleto Bancário"),
                                                Tx("Depósito Bancário"), Tx("Transferência Bancária"), QStringLiteral("Pix")});
    adicionar(chkTipoOperacao, {cboTipoOperacao});
    chkStatus = caixa("chkStatus", "&Status");
    cboStatus = combo("cboStatus", {QStringLiteral("Pendente"), QStringLiteral("Aprovada"), QStringLiteral("Cancelada")});
    adicionar(chkStatus, {cboStatus});
    chkTipoParcelamento = caixa("chkTipoParcelamento", "&Tipo de Parcelamento");
    cboTipoParcelamento = combo("cboTipoParcelamento", {QStringLiteral("Loja"), QStringLiteral("Administradora")});
    adicionar(chkTipoParcelamento, {cboTipoParcelamento});
    chkNumParcelas = caixa("chkNumParcelas", "Nº Parcelas");
    edtNumParcelas = CaixaCodigo(this, "edtNumParcelas", 2);
    edtNumParcelas->SetAsInteger(1);
    adicionar(chkNumParcelas, {edtNumParcelas});
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(linhas.Linhas(), 1);

    edtProcura->SetText(QString());
    edtCodAdm->SetText(QString());
    edtCodBandeira->SetText(QString());
    Ligar(cboCampo, &QComboBox::currentIndexChanged, this, [this] { cboCampoChange(); });
    cboCampoChange();
    Ligar(edtCodAdm, &TztCustomEdit::Exit, this, &TfmeFiltrosRecbtoEletr::edtCodAdmExit);
    Ligar(edtCodBandeira, &TztCustomEdit::Exit, this, &TfmeFiltrosRecbtoEletr::edtCodBandeiraExit);
    Ligar(edtNumPedido, &TztCustomEdit::Exit, this, &TfmeFiltrosRecbtoEletr::edtNumPedidoExit);
    Ligar(edtNumRomaneio, &TztCustomEdit::Exit, this, &TfmeFiltrosRecbtoEletr::edtNumRomaneioExit);
    Ligar(spdFindAdm, &QToolButton::clicked, this, [this] { Guard([this] { spdFindAdmClick(); }); });
    Ligar(spdFindBandeira, &QToolButton::clicked, this, [this] { Guard([this] { spdFindBandeiraClick(); }); });
    Ligar(spdFindPedido, &QToolButton::clicked, this, [this] { Guard([this] { spdFindPedidoClick(); }); });
    Ligar(spdFindChaveAcesso, &QToolButton::clicked, this, [this] { Guard([this] { spdFindChaveAcessoClick(); }); });
    Ligar(spdFindRomaneio, &QToolButton::clicked, this, [this] { Guard([this] { spdFindRomaneioClick(); }); });
    for (TztEdit* e : {edtChaveAcesso, edtNumPedido, edtNumRomaneio, edtCodAdm, edtCodBandeira}) e->installEventFilter(this);
}

bool TfmeFiltrosRecbtoEletr::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Evento->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_F3) {
        const std::pair<QObject*, QToolButton*> pares[] = {{edtChaveAcesso, spdFindChaveAcesso},
                                                           {edtNumPedido, spdFindPedido},
                                                           {edtNumRomaneio, spdFindRomaneio},
                                                           {edtCodAdm, spdFindAdm},
                                                           {edtCodBandeira, spdFindBandeira}};
        for (const auto& [edit, botao] : pares)
            if (Objeto == edit) {
                botao->click();
                return true;
            }
    }
    return QWidget::eventFilter(Objeto, Evento);
}

void TfmeFiltrosRecbtoEletr::cboCampoChange() {
    // An authorisation holds up to 15 characters, an NSU up to 40.
    edtProcura->SetMaxLength(cboCampo->currentIndex() == TFiltrosRecbtoEletr::cpNSU ? 40 : 15);
}

TFiltrosRecbtoEletr TfmeFiltrosRecbtoEletr::ObterFiltros() const {
    const auto recusar = [](const char* Texto) { throw uAppCore::EValidationError(Tx(Texto)); };
    TFiltrosRecbtoEletr f;
    f.Periodo = fmePeriodo->GetPeriodo();
    if (!f.Periodo || f.Periodo->GetDataInicial().isNull() || f.Periodo->GetDataFinal().isNull())
        recusar("Informe um período válido e tente novamente");
    f.Campo = cboCampo->currentIndex() == 1 ? TFiltrosRecbtoEletr::cpNSU : TFiltrosRecbtoEletr::cpNumAut;
    f.Procura = edtProcura->Text().trimmed().toUpper();
    if (chkAdministradora->isChecked()) {
        if (edtCodAdm->AsInteger() <= 0) recusar("Informe uma administradora válida e tente novamente");
        f.Administradora = int(edtCodAdm->AsInteger());
    }
    if (chkBandeira->isChecked()) {
        if (edtCodBandeira->AsInteger() <= 0) recusar("Informe uma bandeira válida e tente novamente");
        f.Bandeira = int(edtCodBandeira->AsInteger());
    }
    if (chkChaveAcesso->isChecked()) {
        f.ChaveAcesso = edtChaveAcesso->Text().trimmed();
        if (f.ChaveAcesso.isEmpty()) recusar("Informe uma chave de acesso válida e tente novamente");
    }
    if (chkPedido->isChecked()) {
        if (edtNumPedido->AsInteger() <= 0) recusar("Informe um pedido válido e tente novamente");
        f.NumPedido = edtNumPedido->AsInteger();
        f.TipoPedido = QLatin1String(TiposPedidoRecbto[qBound(0, cboTipoPedido->currentIndex(), 3)]);
    }
    if (chkRomaneio->isChecked()) {
        f.NumRomaneio = edtNumRomaneio->Text().trimmed();
        if (f.NumRomaneio.isEmpty() || edtNumRomaneio->AsInteger() <= 0)
            recusar("Informe um romaneio válido e tente novamente");
    }
    if (chkTipoOperacao->isChecked())
        f.TipoOperacao = QLatin1String(TiposOperacao[qBound(0, cboTipoOperacao->currentIndex(), 5)]);
    if (chkStatus->isChecked()) f.Status = QLatin1String(StatusRecbto[qBound(0, cboStatus->currentIndex(), 2)]);
    if (chkTipoParcelamento->isChecked())
        f.TipoParcelamento = QLatin1String(Parcelamentos[qBound(0, cboTipoParcelamento->currentIndex(), 1)]);
    if (chkNumParcelas->isChecked()) {
        if (edtNumParcelas->Text().trimmed().isEmpty()) recusar("Informe o número de parcelas e tente novamente");
        f.NumParcelas = edtNumParcelas->AsInteger();
    }
    return f;
}

void TfmeFiltrosRecbtoEletr::edtCodAdmExit() {
    if (edtCodAdm->Text().trimmed().isEmpty()) return;
    const qint64 codigo = edtCodAdm->AsInteger();
    const auto [achou, nome] =
        NomeRecbto("select anome from cliente where acodcliente = :codigo and tipo_cadastro = 'A'", codigo);
    chkAdministradora->setChecked(achou);
    edtNomeAdm->SetText(achou ? nome : codigo > 0 ? Tx("Administradora de cartão não encontrada") : QString());
}

void TfmeFiltrosRecbtoEletr::edtCodBandeiraExit() {
    if (edtCodBandeira->Text().trimmed().isEmpty()) return;
    const qint64 codigo = edtCodBandeira->AsInteger();
    const auto [achou, nome] = NomeRecbto("select descricao from cartoes_bandeiras where codigo = :codigo", codigo);
    chkBandeira->setChecked(achou);
    edtDescrBandeira->SetText(achou ? nome : codigo > 0 ? Tx("Bandeira não encontrada") : QString());
}

void TfmeFiltrosRecbtoEletr::edtNumPedidoExit() {
    if (edtNumPedido->AsInteger() > 0) chkPedido->setChecked(true);
}

void TfmeFiltrosRecbtoEletr::edtNumRomaneioExit() {
    if (edtNumRomaneio->AsInteger() > 0) chkRomaneio->setChecked(true);
}

void TfmeFiltrosRecbtoEletr::spdFindAdmClick() {
    ExigirDireitoCompras("ADM_CARTOES", true);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::PesquisarComFiltro(dados, QStringLiteral("ExibirAdmCartao=True"), true) || !dados) return;
    edtCodAdm->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    edtCodAdmExit();
}

void TfmeFiltrosRecbtoEletr::spdFindBandeiraClick() {
    ExigirDireitoCompras("CARTOES_BAND", true);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCartoesBandeiras::Pesquisar(dados) || !dados) return;
    edtCodBandeira->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    edtCodBandeiraExit();
}

void TfmeFiltrosRecbtoEletr::spdFindPedidoClick() {
    int numero = 0;
    QString cliente, status;
    if (TfrmDlgPesquisaPedidoVenda::Pesquisar(numero, cliente, status,
                                              MascarasPedidoRecbto[qBound(0, cboTipoPedido->currentIndex(), 3)], 0, -1))
        edtNumPedido->SetAsInteger(numero);
}

void TfmeFiltrosRecbtoEletr::spdFindChaveAcessoClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaNotaSaida::PesquisarPorCliente(dados, QVariant(), 213040) || !dados) return;
    edtChaveAcesso->SetText(VarToStr(dados->GetVariant(QStringLiteral("chave_acesso"))).trimmed());
    chkChaveAcesso->setChecked(true);
}

void TfmeFiltrosRecbtoEletr::spdFindRomaneioClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaNotaSaida::PesquisarPorCliente(dados, QVariant(), 16417) || !dados) return;
    edtNumRomaneio->SetText(VarToStr(dados->GetVariant(QStringLiteral("documento"))).trimmed());
    chkRomaneio->setChecked(true);
}

TfrmConAvanRecebEletr::TfrmConAvanRecebEletr(QWidget* Owner) : TfrmCustomConAvan(Owner) {
    setObjectName(QStringLiteral("frmConAvanRecebEletr"));
    SetCaption(Tx("Consulta Avançada de Recebimentos Eletrônicos"));
    lblNomeConsulta->setText(Tx("Consulta Avançada de Recebimentos Eletrônicos"));
    SetClientSize(1000, 600);
    FModel = new TConAvanRecbtoEletrModel(this);
    auto* l = new QVBoxLayout(pnlFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    fmeFiltros = new TfmeFiltrosRecbtoEletr(pnlFiltros);
    l->addWidget(fmeFiltros);
    CriarResultados();
    CriarAcoes();
}

TfrmConAvanRecebEletr::~TfrmConAvanRecebEletr() { DSDados.SetDataSet(nullptr); }

namespace fmConAvanRecbtoEletr_totais {
const char* const CamposTotais[] = {"VR_VENDA", "VR_LIQ", "VR_TX_ADM", "VR_TX_ANTECIP", "VR_RECEBIDO", "VR_EM_ABERTO"};
}
using fmConAvanRecbtoEletr_totais::CamposTotais;

void TfrmConAvanRecebEletr::CriarResultados() {
    TColumns& colunas = dbgResultados->Columns();
    colunas.Clear();
    // The first group stands for none: no band over its columns.
    for (const auto& c : ColunasRecbto)
        colunas.Add(QLatin1String(c.Campo), Tx(c.Titulo)).SetFaixa(c.Grupo == 0 ? QString() : Tx(GruposRecbto[c.Grupo]));
    // Long texts get a width of their own, not their field's.
    const std::pair<const char*, int> larguras[] = {{"NOME_CLIENTE", 180}, {"NOME_ADM", 180},   {"CHAVE_ACESSO", 340},
                                                    {"NOME_POS", 110},     {"SERIAL_POS", 110}, {"BANDEIRA", 110},
                                                    {"NSU", 110},          {"NUM_AUT", 90}};
    for (const auto& [campo, largura] : larguras) colunas[colunas.IndexOf(QLatin1String(campo))].SetWidth(largura);
    // The model's totals of the search, under their columns.
    for (const char* campo : CamposTotais) colunas[colunas.IndexOf(QLatin1String(campo))].SetRodapeTexto(QString());
    dbgResultados->SetTitleLines(2);
}

void TfrmConAvanRecebEletr::CriarAcoes() {
    const auto preenchido = [this](const char* Campo) {
        TClientDataSet& d = Model().GetDataSet();
        return d.Active() && !d.IsEmpty() && !d.FieldByName(QLatin1String(Campo)).IsNull();
    };
    const auto nova = [&](const char* Nome, const char* Texto, const char* Campo, std::function<void(int)> Executar) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(Tx(Texto));
        a->OnUpdate = [preenchido, Campo](TAction& A) { A.SetEnabled(preenchido(Campo)); };
        a->OnExecute = [this, Campo, Executar](TAction&) {
            TClientDataSet& d = Model().GetDataSet();
            if (d.Active() && !d.IsEmpty()) Executar(d.FieldByName(QLatin1String(Campo)).AsInteger());
        };
        return a;
    };
    actPropriedadesRecebtoEletr = nova("actPropriedadesRecebtoEletr", "Propriedades", "ID",
                                       [](int Id) { TfrmDlgPropRecbtoEletr::Executar(Id); });
    actAbrirDetalhesCupom = nova("actAbrirDetalhesCupom", "Detalhes do Cupom/Nota", "NOTA_ID",
                                 [](int Id) { TVisNotasFormsFactory::AbrirNota(Id); });
    actAbrirDetalhesPedido = nova("actAbrirDetalhesPedido", "Detalhes do Pedido", "PEDIDO_ID",
                                  [](int Id) { TfrmDlgInfoPedidoOS::Exibir(Id); });
    actAbrirCadCliente = nova("actAbrirCadCliente", "Cadastro do Cliente", "COD_CLIENTE", [this](int Codigo) {
        if (Model().GetDataSet().FieldByName(QStringLiteral("COD_CLIENTE")).IsNull())
            throw uAppCore::EValidationError(Tx("O código do cliente não foi informado"));
        if (!TemDireitoCompras(QStringLiteral("CLIENTES"))) throw uAppCore::EValidationError(QStringLiteral("Acesso Negado!"));
        TfrmCadClientes::Exibir(Codigo);
    });
    actAbrirCadAdm = nova("actAbrirCadAdm", "Cadastro da Administradora", "COD_ADM", [this](int Codigo) {
        if (Model().GetDataSet().FieldByName(QStringLiteral("COD_ADM")).IsNull())
            throw uAppCore::EValidationError(Tx("O código da administradora não foi informado"));
        if (!TemDireitoCompras(QStringLiteral("ADM_CARTOES")))
            throw uAppCore::EValidationError(QStringLiteral("Acesso Negado!"));
        TfrmCadAdmCartoes::Abrir(Codigo);
    });
    QAction* antes = popGrid->actions().value(0);
    popGrid->insertAction(antes, actPropriedadesRecebtoEletr);
    popGrid->setDefaultAction(actPropriedadesRecebtoEletr);
    popGrid->insertSeparator(antes);
    for (TAction* a : {actAbrirDetalhesCupom, actAbrirDetalhesPedido, actAbrirCadCliente, actAbrirCadAdm})
        popGrid->insertAction(antes, a);
    popGrid->insertSeparator(antes);
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] {
        ActionList1.UpdateActions();
        if (actPropriedadesRecebtoEletr->isEnabled()) Guard([this] { actPropriedadesRecebtoEletr->Execute(); });
    });
}

void TfrmConAvanRecebEletr::FormCreate() {
    TfrmCustomConAvan::FormCreate();
    DSDados.SetDataSet(&Model().GetDataSet());
    fmeFiltros->fmePeriodo->SetDataInicial(QVariant::fromValue(Date()));
    fmeFiltros->fmePeriodo->SetDataFinal(QVariant::fromValue(Date()));
    MostrarTotais();
}

void TfrmConAvanRecebEletr::Pesquisar() {
    const TFiltrosRecbtoEletr filtros = fmeFiltros->ObterFiltros();
    Model().Consultar(filtros);
    MostrarTotais();
}

void TfrmConAvanRecebEletr::MostrarTotais() {
    const TConAvanRecbtoEletrModel& m = Model();
    const std::pair<const char*, QString> totais[] = {
        {"VR_VENDA", m.GetTotalVenda()},           {"VR_TX_ADM", m.GetTotalTaxaAdm()},
        {"VR_TX_ANTECIP", m.GetTotalTaxaAntecipacao()}, {"VR_LIQ", m.GetTotalLiquido()},
        {"VR_RECEBIDO", m.GetTotalRecebido()},     {"VR_EM_ABERTO", m.GetTotalEmAberto()}};
    TColumns& colunas = dbgResultados->Columns();
    const TColumnsUpdate umaVez(colunas);
    for (const auto& [campo, texto] : totais)
        if (const int i = colunas.IndexOf(QLatin1String(campo)); i >= 0) colunas[i].SetRodapeTexto(texto);
}
