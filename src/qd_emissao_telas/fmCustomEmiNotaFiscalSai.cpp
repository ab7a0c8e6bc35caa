#include "fmCustomEmiNotaFiscalSai.h"

#include "uGravacaoNotaSaida.h"
#include "uMotorFiscalNota.h"

#include <DateUtils.h>
#include <IBSQL.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmClientes.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmDocumentosFiscais.h>
#include <dmImageLists.h>
#include <dmProdutos.h>
#include <dmRegioes.h>
#include <dmUsuarios.h>
#include <fmDlgAutorizacao.h>
#include <fmDlgPesquisaCSTIPI.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaForn.h>
#include <uAppCore.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreLogger.h>
#include <uAppCoreValidadores.h>
#include <uEmpresaAtual.h>
#include <uLoteEstoque.h>
#include <uQD_Classes.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDialogs.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmCustomEmiNotaFiscalSai_impl {

bool Branco(const QVariant& V) { return V.isNull() || !V.isValid() || V.toString().trimmed().isEmpty(); }

QString Digitos(const QString& Texto) {
    QString d;
    for (QChar c : Texto)
        if (c.isDigit()) d += c;
    return d;
}

const QString TextoSituacao = QString::fromUtf8(
    "O Cliente não está em boa situação com a empresa:\r\nDias de Atraso: %d\r\nTitulos em Atraso: %d\r\nTitulos em "
    "Protesto: %d\r\nTitulos em Advogado: %d\r\nCheques vDevolvidos: %d \r\n");

}  // namespace fmCustomEmiNotaFiscalSai_impl

using namespace fmCustomEmiNotaFiscalSai_impl;

TfrmCustomEmiNotaFiscalSai::TfrmCustomEmiNotaFiscalSai(QWidget* Owner) : TfrmCustomEmiNotaFiscal(Owner) {
    DadosNotaPedidos();
    CriarComponentesSai();
}

TfrmCustomEmiNotaFiscalSai::~TfrmCustomEmiNotaFiscalSai() = default;

void TfrmCustomEmiNotaFiscalSai::DadosNotaPedidos() {
    cdsPedidos_Nota.FieldDefs().Add(QStringLiteral("NOTA_ID"), ftInteger);
    cdsPedidos_Nota.FieldDefs().Add(QStringLiteral("PEDIDO_ID"), ftInteger);
    cdsPedidos_Nota.CreateDataSet();
}

void TfrmCustomEmiNotaFiscalSai::CriarComponentesSai() {
    setObjectName(QStringLiteral("frmCustomEmiNotaFiscalSai"));
    SetCaption(QString::fromUtf8("Emissão de Notas Fiscais de Saída"));

    // The customer's search and refresh, the address kind and the exit date.
    spdFindDest_Remet = new QToolButton(tsGeral);
    spdFindDest_Remet->setObjectName(QStringLiteral("spdFindDest_Remet"));
    spdFindDest_Remet->setText(QStringLiteral("..."));
    spdFindDest_Remet->setToolTip(QStringLiteral("Clique aqui ou pressione F3 para pesquisar um cliente"));
    spdAtlzParticipante = new QToolButton(tsGeral);
    spdAtlzParticipante->setObjectName(QStringLiteral("spdAtlzParticipante"));
    spdAtlzParticipante->setText(QStringLiteral("Atualizar"));
    spdAtlzParticipante->setToolTip(QStringLiteral("Clique aqui para atualizar os dados do cliente."));
    cboTipoEndereco = new QComboBox(tsGeral);
    cboTipoEndereco->setObjectName(QStringLiteral("cboTipoEndereco"));
    cboTipoEndereco->addItems({QString::fromUtf8("Endereço principal"), QString::fromUtf8("Segundo endereço")});
    ckbDestacarDEntSai = new QCheckBox(QStringLiteral("Destacar Data Ent/Sai"), tsGeral);
    ckbDestacarDEntSai->setObjectName(QStringLiteral("ckbDestacarDEntSai"));
    lblInfoPedido = new QLabel(
        QString::fromUtf8("Atenção, o pedido nesta opção serve apenas para aproveitamento de digitação, portanto o "
                          "mesmo não faz referência a NF-e."),
        tsGeral);
    lblInfoPedido->setObjectName(QStringLiteral("lblInfoPedido"));
    lblInfoPedido->setStyleSheet(QStringLiteral("color: red;"));
    lblInfoPedido->setWordWrap(true);
    if (auto* grade = qobject_cast<QGridLayout*>(tsGeral->layout())) {
        // The search and refresh buttons beside the customer's code.
        for (int i = 0; i < grade->count(); ++i) {
            auto* linha = qobject_cast<QHBoxLayout*>(grade->itemAt(i)->layout());
            const int pos = linha ? linha->indexOf(edtDest_Remet) : -1;
            if (pos < 0) continue;
            linha->insertWidget(pos + 1, spdFindDest_Remet);
            linha->insertWidget(pos + 2, spdAtlzParticipante);
            break;
        }
        auto* faixa = new QHBoxLayout;
        auto* rotulo = new QLabel(QString::fromUtf8("Endereço:"), tsGeral);
        rotulo->setBuddy(cboTipoEndereco);
        faixa->addWidget(rotulo);
        faixa->addWidget(cboTipoEndereco);
        faixa->addWidget(ckbDestacarDEntSai);
        faixa->addStretch(1);
        const int linha = grade->rowCount();
        grade->addLayout(faixa, linha, 0);
        grade->addWidget(lblInfoPedido, linha + 1, 0);
    }
    Ligar(spdFindDest_Remet, &QToolButton::clicked, this, [this] { PesquisarParticipante(); });
    Ligar(spdAtlzParticipante, &QToolButton::clicked, this, [this] {
        AtualizarParticipante(cdsDados.FieldByName(QStringLiteral("ACODCLIENTE")).Value());
    });

    // The intermediary (marketplace) of the transaction.
    tbsIntermediador = new QWidget(PageControl1);
    tbsIntermediador->setObjectName(QStringLiteral("tbsIntermediador"));
    PageControl1->insertTab(PageControl1->indexOf(tsObservacoes), tbsIntermediador, QStringLiteral("Intermediador"));
    auto* g = new QGridLayout(tbsIntermediador);
    cboIndIntermed = new TztDbValueCombobox(tbsIntermediador, QStringLiteral("cboIndIntermed"));
    cboIndIntermed->SetStyle(csDropDownList);
    cboIndIntermed->SetItems(
        {QString::fromUtf8("0. Operação sem intermediador(em site ou plataforma própria)"),
         QString::fromUtf8("1. Operação em site ou plataforma de terceiros (intermediadores/marketplace) ")});
    cboIndIntermed->SetValues({QStringLiteral("0"), QStringLiteral("1")});
    cboIndIntermed->SetDataSource(&DSDados);
    cboIndIntermed->SetDataField(QStringLiteral("IND_INTERMED"));
    auto edit = [this](const char* Nome, const char* Campo, int Largura, bool SoLeitura) {
        auto* e = new TDBEdit(tbsIntermediador, QLatin1String(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Campo));
        e->setFixedWidth(Largura);
        e->SetReadOnly(SoLeitura);
        return e;
    };
    edtCodIntermediador = edit("edtCodIntermediador", "ACODINTERMED", 80, false);
    edtNomeIntermediador = edit("edtNomeIntermediador", "ANOMEINTERMED", 380, true);
    edtCPFCNPJIntermediador = edit("edtCPFCNPJIntermediador", "CPF_CNPJ_INTERMED", 160, true);
    spdFindIntermediador = new QToolButton(tbsIntermediador);
    spdFindIntermediador->setObjectName(QStringLiteral("spdFindIntermediador"));
    spdFindIntermediador->setToolTip(
        QStringLiteral("Clique aqui ou pressione F3 para pesquisar um intermedidor da transação"));
    Ligar(spdFindIntermediador, &QToolButton::clicked, this, [this] { PesquisarIntermediador(); });
    auto* r0 = new QLabel(QStringLiteral("Indicador de intermediador:"), tbsIntermediador);
    r0->setBuddy(cboIndIntermed);
    g->addWidget(r0, 0, 0);
    g->addWidget(cboIndIntermed, 0, 1, 1, 3);
    auto* r1 = new QLabel(QStringLiteral("Intermediador (F3):"), tbsIntermediador);
    r1->setBuddy(edtCodIntermediador);
    g->addWidget(r1, 1, 0);
    auto* faixa = new QHBoxLayout;
    faixa->addWidget(edtCodIntermediador);
    faixa->addWidget(spdFindIntermediador);
    faixa->addWidget(edtNomeIntermediador);
    faixa->addStretch(1);
    g->addLayout(faixa, 1, 1, 1, 3);
    auto* r2 = new QLabel(QStringLiteral("CPF/CNPJ:"), tbsIntermediador);
    r2->setBuddy(edtCPFCNPJIntermediador);
    g->addWidget(r2, 2, 0);
    g->addWidget(edtCPFCNPJIntermediador, 2, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(3, 1);

    actTabCRShow = new TAction(&ActionList1, QStringLiteral("actTabCRShow"));
    actTabCRShow->SetCaption(QStringLiteral("Mostrar aba Conta Receber"));
    actTabCRShow->SetShortCut(QKeySequence(Qt::Key_F9));
    addAction(actTabCRShow);
}

void TfrmCustomEmiNotaFiscalSai::AfterConstruction() {
    // The company state's sale rate: the interstate rate of a customer
    // without a state registration.
    if (Config && Connection) {
        try {
            FAliquotaUFEmpresa = TRegioes::ObterICMSVenda(Config->GetUF());
        } catch (const uAppCore::ERecNotFoundError&) {
            FAliquotaUFEmpresa = 0;
        }
    }
    TfrmCustomEmiNotaFiscal::AfterConstruction();
    QPixmap lupa;
    if (ImageLists) {
        CarregarImagemDaBarra(24, lupa);
        if (!lupa.isNull()) {
            spdFindIntermediador->setIcon(lupa);
            spdFindDest_Remet->setIcon(lupa);
        }
    }
    if (spdFindIntermediador->icon().isNull()) spdFindIntermediador->setText(QStringLiteral("..."));
    auto anterior = cdsDados.OnNewRecord;
    cdsDados.OnNewRecord = [this, anterior](TDataSet& D) {
        if (anterior) anterior(D);
        cdsDadosNovaNota();
    };
    cdsDadosNovaNota();
}

void TfrmCustomEmiNotaFiscalSai::cdsDadosNovaNota() {
    PedidoCarregado = false;
    FSuframa = false;
    AplicarParticipanteFiscal(1, FAliquotaUFEmpresa, false);
}

void TfrmCustomEmiNotaFiscalSai::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState()) {
        QWidget* foco = focusWidget();
        if (foco && foco == edtCodIntermediador) {
            Key = 0;
            PesquisarIntermediador();
            return;
        }
        if (foco && foco == edtDest_Remet) {
            Key = 0;
            PesquisarParticipante();
            return;
        }
    }
    TfrmCustomEmiNotaFiscal::FormKeyDown(Key, Shift);
}

// ---------------------------------------------------------------------------------------------------------------
int TfrmCustomEmiNotaFiscalSai::TipoICMS() const { return FMotor ? FMotor->Participante().TipoICMS : 1; }

double TfrmCustomEmiNotaFiscalSai::AliquotaICMSInterestadual() const {
    return FMotor ? FMotor->Participante().AliquotaICMS : FAliquotaUFEmpresa;
}

bool TfrmCustomEmiNotaFiscalSai::DestacaImpostoSempre() const {
    return FMotor && FMotor->Participante().DestacaImpostoForaPreco;
}

void TfrmCustomEmiNotaFiscalSai::AplicarParticipanteFiscal(int Tipo, double Aliquota, bool DestacaSempre) {
    if (!FMotor) return;
    TParticipanteFiscal p;
    p.TipoICMS = Tipo;
    p.UF = UFParticipante;
    p.AliquotaICMS = Aliquota;
    p.DestacaImpostoForaPreco = DestacaSempre;
    FMotor->SetParticipante(p);
}

QString TfrmCustomEmiNotaFiscalSai::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NOTAS FISCAIS DE SAÍDA");
}

QString TfrmCustomEmiNotaFiscalSai::ObterSQLTiposNota() {
    return QStringLiteral("select id, atipo, adescricao, cst_ibs_cbs, class_trib_ibs_cbs \r\nfrom tipos_nota \r\n"
                          "where atipo in ('01','04','05','08') \r\norder by atipo,id");
}

void TfrmCustomEmiNotaFiscalSai::HabilitarParticipante(bool Habilitar) {
    edtDest_Remet->setEnabled(Habilitar);
    spdFindDest_Remet->setEnabled(Habilitar);
}

void TfrmCustomEmiNotaFiscalSai::PesquisarParticipante() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
    cdsDados.FieldByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmCustomEmiNotaFiscalSai::PesquisarIntermediador() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados)) return;
    if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
    cdsDados.FieldByName(QStringLiteral("ACODINTERMED")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmCustomEmiNotaFiscalSai::PesquisarCSTIPI() {
    QString cst;
    if (!TfrmDlgPesquisaCSTIPI::SelecionarPorTipo(cst, 1)) return;
    if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert && cdsItens.State() != dsEdit &&
        cdsItens.State() != dsInsert)
        cdsItens.Edit();
    else if (cdsItens.State() != dsEdit && cdsItens.State() != dsInsert)
        cdsItens.Edit();
    cdsItens.FieldByName(QStringLiteral("cst_ipi")).SetAsString(cst);
}

bool TfrmCustomEmiNotaFiscalSai::BaixarReservados() {
    return cdsDados.FieldByName(QStringLiteral("ATIPO")).AsString() == QStringLiteral("01");
}

QString TfrmCustomEmiNotaFiscalSai::ObterTipoPedido() {
    return cboTipoPedido && cboTipoPedido->currentIndex() > 0 ? QStringLiteral("S") : QStringLiteral("V");
}

// ---------------------------------------------------------------------------------------------------------------
// The customer.
void TfrmCustomEmiNotaFiscalSai::CarregarParticipante(const QVariant& Codigo) {
    const QString ufEmpresa = Config ? Config->GetUF() : QString();
    auto semCliente = [&] {
        UFParticipante = ufEmpresa;
        FSuframa = false;
        AplicarParticipanteFiscal(1, FAliquotaUFEmpresa, false);
        if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
        LimparParticipante();
    };
    if (Codigo.isNull() || !Codigo.isValid()) {
        semCliente();
        return;
    }
    const QString endereco =
        cboTipoEndereco->currentIndex() == 0
            ? QStringLiteral("c.aendereco, c.nnumero, c.abairro, c.acidade, c.auf, c.acep, c.cod_municipio")
            : QStringLiteral("c.aendereco2 aendereco, c.nnumero2 nnumero, c.abairro2 abairro, c.acidade2 acidade, "
                             "c.auf2 auf, c.acep2 acep, c.cod_municipio2 cod_municipio");
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(
        QStringLiteral("select c.anome, c.afone, c.acgc, c.acgf, c.acpf, c.atipo, c.inscr_suframa, \r\n"
                       "c.vendedor_id, r.destacaimpostoprafora sempre_destaca_imposto, c.cod_pais, c.doc_estrangeiro, "
                       "c.ind_ie, pagamento, c.crt, \r\n") +
        endereco +
        QStringLiteral("\r\nfrom cliente c left join regioes r on (c.auf = r.auf) \r\n"
                       "where c.acodcliente = :codigo and c.acodempresa = :acodempresa"));
    q->Params().ParamByName(QStringLiteral("codigo")).SetValue(Codigo);
    q->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q->Open();
    if (q->IsEmpty()) {
        semCliente();
        cdsDados.FieldByName(QStringLiteral("ACODCLIENTE")).Clear();
        MessageBox(QString::fromUtf8("Destinatário/Rementente não cadastrado"),
                   QString::fromUtf8("Destinatário/Rementente"), MB_OK | MB_ICONERROR);
        return;
    }
    auto c = [&](const char* Nome) { return q->GetFieldValue(QLatin1String(Nome)); };
    CarregarEnderecosEntrega(Codigo);
    const bool destaca = c("sempre_destaca_imposto").toString() == QStringLiteral("T");
    double aliquota = FAliquotaUFEmpresa;
    const QString auf = c("auf").toString().trimmed();
    UFParticipante = auf;
    FSuframa = false;
    int tipo = 1;
    if (auf != ufEmpresa) {
        tipo = 3;
        if (!Branco(c("acgf"))) {
            FSuframa = !Branco(c("inscr_suframa"));
            if (!auf.isEmpty()) aliquota = TRegioes::ObterICMSVenda(auf);
        }
    }
    AplicarParticipanteFiscal(tipo, aliquota, destaca);
    if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
    TField& final = cdsDados.FieldByName(QStringLiteral("IND_FINAL"));
    if (c("ind_ie").toString() == QStringLiteral("1")) final.SetAsString(QStringLiteral("F"));
    if (final.AsString() == QStringLiteral("F")) {
        const QString cfop = cdsDados.FieldByName(QStringLiteral("CFOP")).AsString().trimmed();
        const bool consumo = TCFOP::EhVenda(cfop) && (TCFOP::EhUsoConsumo(cfop) || TCFOP::EhAtivoImobilizado(cfop));
        final.SetAsString(consumo ? QStringLiteral("T") : QStringLiteral("F"));
    }
    PreencherParticipante(*q->GetDataSet());
    if (!c("vendedor_id").isNull()) cdsDados.FieldByName(QStringLiteral("ACODVENDEDOR")).SetValue(c("vendedor_id"));
    HabilitarEmbarque(cdsDados.FieldByName(QStringLiteral("AUF")).AsString() == QStringLiteral("EX"));
    AplicarCondicaoPagamento(c("pagamento"));
    q->Close();
}

// ---------------------------------------------------------------------------------------------------------------
// The header row.
QString TfrmCustomEmiNotaFiscalSai::ObterSQLInsertNota() { return TGravacaoNotaSaida::ObterSQLInsertNota(false); }

TDateTime TfrmCustomEmiNotaFiscalSai::DataComHoraAtual(TField& Campo, bool ManterDia) {
    return TGravacaoNotaSaida::DataComHoraAtual(Campo, ManterDia);
}

TOpcoesGravacaoNota TfrmCustomEmiNotaFiscalSai::OpcoesGravacao() {
    TOpcoesGravacaoNota opcoes = TfrmCustomEmiNotaFiscal::OpcoesGravacao();
    opcoes.DestacarDataEntSai = ckbDestacarDEntSai->isChecked();
    opcoes.ManterDiaEmissao = Config && Config->GetCodCliente() == 31;
    return opcoes;
}

void TfrmCustomEmiNotaFiscalSai::AtribuirParametrosNota(TIBSQL& Comando, TDataSet& Dados) {
    Gravacao().AtribuirParametrosNota(Comando, Dados);
}

// ---------------------------------------------------------------------------------------------------------------
// Stock.
void TfrmCustomEmiNotaFiscalSai::AtualizarEstoque(int NotaId, int) { BaixarEstoque(NotaId); }

void TfrmCustomEmiNotaFiscalSai::BaixarEstoque(int NotaId) {
    const QString atipo = cdsDados.FieldByName(QStringLiteral("ATIPO")).AsString();
    if (atipo == QStringLiteral("09")) return;
    TProdutos produtos(nullptr, FSessao->Contexto(), false, 0);
    cdsItens.DisableControls();
    auto religar = qScopeGuard([this] { cdsItens.EnableControls(); });
    if (atipo == QStringLiteral("01") || atipo == QStringLiteral("05")) {
        TField& pedido = cdsDados.FieldByName(QStringLiteral("PEDIDO_ID"));
        if (pedido.IsNull()) throw uAppCore::EValidationError(QString::fromUtf8("Pedido não informado"));
        produtos.SetPedidoId(pedido.AsInteger());
    }
    const QString fin = cdsDados.FieldByName(QStringLiteral("FIN_NFE")).AsString();
    const QString documento = cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
    const TDateTime data = cdsDados.FieldByName(QStringLiteral("DVENDA")).AsDateTime();
    const bool reservados = BaixarReservados();
    const QString classe = QLatin1String(metaObject()->className());
    // The postings go to the batch in the note's order; a line that posts
    // nothing still needs its product, as the save always checked.
    TLoteEstoque lote;
    const auto localizar = [&produtos](const QString& Produto, int Setor) {
        produtos.SetSetor(Setor);
        if (!produtos.FindByKey(Produto))
            throw Exception(
                Format(QString::fromUtf8("Falha ao baixar o estoque. Produto '%s' não encontrado"), {Produto}));
    };
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        const QString cfop = cdsItens.FieldByName(QStringLiteral("cfop")).AsString().trimmed();
        const QString produto = cdsItens.FieldByName(QStringLiteral("acodproduto")).AsString();
        const double qtde = cdsItens.FieldByName(QStringLiteral("nqtde")).AsFloat();
        int setor = cdsDados.FieldByName(QStringLiteral("SETOR_ID")).AsInteger();
        if (TCFOP::EhUsoConsumo(cfop))
            setor = 4;
        else if (TCFOP::EhAtivoImobilizado(cfop))
            setor = 5;
        const bool posta = fin == QStringLiteral("1") || fin == QStringLiteral("4") ||
                           ((fin == QStringLiteral("2") || fin == QStringLiteral("3")) && qtde > 0.0001);
        if (!posta || (!TCFOP::EhVenda(cfop) && TCFOP::EhEntregaFutura(cfop))) {
            if (!posta)
                if (auto log = GetLogger())
                    log->Debug(Format(QString::fromUtf8("%s: NF-e complementar e/ou de ajuste com qtde 0(zero). "
                                                        "Produto '%s' sem movimentação de estoque."),
                                      {classe, produto}));
            lote.Adicionar(produto, setor, [localizar, produto, setor] { localizar(produto, setor); });
            continue;
        }
        double quant = qtde;
        if (atipo == QStringLiteral("04")) quant = qtde * cdsItens.FieldByName(QStringLiteral("nunid_trans")).AsFloat();
        lote.Adicionar(
            produto, setor,
            [&produtos, localizar, &classe, &documento, &atipo, produto, setor, qtde, quant, NotaId, data, reservados] {
                localizar(produto, setor);
                if (auto log = GetLogger())
                    log->Debug(
                        Format(QStringLiteral("%s: Atualizando o estoque do produto '%s'. BaixarReservados = %s; "
                                              "Qtde = %f; SetorId = %d"),
                               {classe, produto, reservados ? QStringLiteral("True") : QStringLiteral("False"), -qtde,
                                setor}));
                produtos.MovimentarNotaPeloPedido(QStringLiteral("NF No: ") + documento, NotaId, data, -quant,
                                                  reservados);
                if (atipo == QStringLiteral("01")) produtos.AtualizarDataUltimaVenda(produto, data);
            });
    }
    lote.Aplicar();
}

// ---------------------------------------------------------------------------------------------------------------
// Credit and intermediary.
void TfrmCustomEmiNotaFiscalSai::VerificarCreditoCliente() {
    if (!Config || !Config->GetControlarCredito()) return;
    const QVariant cliente = cdsDados.FieldByName(QStringLiteral("ACODCLIENTE")).Value();
    const TDBContext ctx = FSessao->Contexto();
    {
        TClientes clientes(nullptr, ctx);
        QVariant conta;
        if (clientes.FindByKey(cliente)) clientes.GetContaID(conta);
        TContas contas(nullptr, ctx);
        if (!conta.isNull() && contas.FindByKey(conta)) {
            const Currency valor = cdsDados.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency();
            if (contas.GetCheckLimite() && valor - (contas.GetLimite() - contas.GetSaldo()) > Currency(0.0001))
                throw uAppCore::EValidationError(
                    QString::fromUtf8("Limite de crédito do cliente estourado. Consulte a gerência."));
            if (contas.GetBloqueada())
                throw Exception(Format(QStringLiteral("Conta bloqueada!\r\nMotivo: %s"), {contas.GetMotivo()}));
        }
    }
    TClientes clientes(nullptr, ctx);
    if (!clientes.FindByKey(cliente)) throw uAppCore::ERecNotFoundError(QString::fromUtf8("Cliente não cadastrado."));
    int dias = 0, atraso = 0, protesto = 0, advogado = 0, devolvidos = 0, s[5] = {0, 0, 0, 0, 0};
    if (clientes.VerificarSituacaoCredito(false, dias, atraso, protesto, advogado, devolvidos, s[0], s[1], s[2], s[3],
                                          s[4]))
        return;
    QString texto = Format(TextoSituacao, {dias, atraso, protesto, advogado, devolvidos});
    for (int n = 1; n <= 5; ++n)
        texto += Config->GetSituacao(n) + Format(QStringLiteral(": %d "), {s[n - 1]}) + QStringLiteral("\r\n");
    texto += QStringLiteral("CONFIRMA?");
    if (!Confirmar(texto, QStringLiteral("AVISO"))) Abort();
    if (Config->GetDiasAtrasoContas() < dias && Config->GetBloquearContaAutoNDiasAtraso()) {
        QString supervisor;
        if (!AutorizarSupervisor(supervisor, false)) Abort();
    }
}

void TfrmCustomEmiNotaFiscalSai::ValidarIntermediador() {
    if (cdsDados.FieldByName(QStringLiteral("IND_INTERMED")).AsString() != QStringLiteral("1")) return;
    const QString doc = Digitos(cdsDados.FieldByName(QStringLiteral("CPF_CNPJ_INTERMED")).AsString()).trimmed();
    auto recusar = [this](const QString& Texto) {
        PageControl1->setCurrentWidget(tsGeral);
        Destacar(edtCodIntermediador);
        throw uAppCore::EValidationError(Texto);
    };
    if (!doc.isEmpty()) {
        if ((doc.size() == 11 && !TCPF::EhValido(doc, true)) || (doc.size() == 14 && !TCNPJ::EhValido(doc, true)))
            recusar(QString::fromUtf8("CPF/CNPJ do intermediador é inválido"));
    } else if (CPFCNPJObrigatorio()) {
        recusar(QString::fromUtf8("CPF/CNPJ do intermediador é requerido quando o indicador de presença é operação "
                                  "em site ou plataforma de terceiros (intermediadores / marketplace)"));
    }
}
