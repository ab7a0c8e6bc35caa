#include "fmCustomLanNotaFiscalEnt.h"

#include <Currency.h>
#include <DBClient.h>
#include <DBGrids.h>
#include <IBSQL.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmContasPagar.h>
#include <dmImageLists.h>
#include <dmPedidosCompra.h>
#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaForn.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreLogger.h>
#include <uDadosNota.h>
#include <uEmissaoComum.h>
#include <uEmissaoEntrada.h>
#include <uEmpresaAtual.h>
#include <uQD_Classes.h>
#include <uVarConst.h>
#include <ztDBEdits.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace fmCustomLanNotaFiscalEnt_impl {

bool ServicoSemEstoque(const QString& TipoProduto) {
    return TipoProduto == QStringLiteral("2") || TipoProduto == QStringLiteral("3");
}

bool CompraOuTransferencia(const QString& ATipo) { return ATipo == QStringLiteral("02") || ATipo == QStringLiteral("06"); }

}  // namespace fmCustomLanNotaFiscalEnt_impl

using namespace fmCustomLanNotaFiscalEnt_impl;

TfrmCustomLanNotaFiscalEnt::TfrmCustomLanNotaFiscalEnt(QWidget* Owner) : TfrmCustomLanNotaFiscal(Owner) {
    BloquearEstoqueMarcacaoPreco = Config && Config->GetBloqEstoqMarcPrc();
    FPedidoCompra = std::make_unique<TPedidosCompra>(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    CriarComponentesEnt();
}

TfrmCustomLanNotaFiscalEnt::~TfrmCustomLanNotaFiscalEnt() {
    if (cdsDados.Active()) cdsDados.FieldByName(QStringLiteral("ATIPO")).OnChange = nullptr;
}

void TfrmCustomLanNotaFiscalEnt::CriarComponentesEnt() {
    MainToolBar->addSeparator();
    lblPedCompra = new QLabel(QStringLiteral("Ped. Compra"), MainToolBar);
    lblPedCompra->setObjectName(QStringLiteral("lblPedCompra"));
    edtPedCompra = new QLineEdit(MainToolBar);
    edtPedCompra->setObjectName(QStringLiteral("edtPedCompra"));
    edtPedCompra->setValidator(new QIntValidator(0, 999999999, edtPedCompra));
    edtPedCompra->setFixedWidth(90);
    edtPedCompra->setText(QStringLiteral("000000"));
    lblPedCompra->setBuddy(edtPedCompra);
    spdFindPedido = new QToolButton(MainToolBar);
    spdFindPedido->setObjectName(QStringLiteral("spdFindPedido"));
    spdFindPedido->setText(QStringLiteral("..."));
    spdFindPedido->setToolTip(QStringLiteral("Clique aqui para pesquisar os Pedidos."));
    spdFindPedido->setFocusPolicy(Qt::NoFocus);
    btnImportarXML = new QToolButton(MainToolBar);
    btnImportarXML->setObjectName(QStringLiteral("btnImportarXML"));
    btnImportarXML->setText(QStringLiteral("Importar XML"));
    btnImportarXML->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnImportarXML->setFocusPolicy(Qt::NoFocus);
    for (QWidget* w : std::initializer_list<QWidget*>{lblPedCompra, edtPedCompra, spdFindPedido}) MainToolBar->addWidget(w);
    MainToolBar->addSeparator();
    MainToolBar->addWidget(btnImportarXML);
    Ligar(spdFindPedido, &QToolButton::clicked, this, [this] { spdFindPedidoClick(); });
    Ligar(edtPedCompra, &QLineEdit::editingFinished, this, [this] { edtPedCompraExit(); });
    Ligar(btnImportarXML, &QToolButton::clicked, this, [this] { btnImportarXMLClick(); });
    // A number confirmed for a supplier: a new note warns of a stored twin,
    // a stored note's screen opens the note with that number.
    Ligar(edtNumNota, &QLineEdit::editingFinished, this, [this] {
        if (!VazioVariante(GetCodParticipante()) && GetNumero().trimmed().toLongLong() != 0)
            CarregarNota(GetCodParticipante());
    });

    tsInfo = new QWidget(PageControl1);
    tsInfo->setObjectName(QStringLiteral("tsInfo"));
    PageControl1->addTab(tsInfo, QString::fromUtf8("Informações"));
    auto* info = new QVBoxLayout(tsInfo);
    pnlInfo = new QLabel(QString::fromUtf8("Informações sobre o carregamento do XML"), tsInfo);
    pnlInfo->setObjectName(QStringLiteral("pnlInfo"));
    memInfo = new QPlainTextEdit(tsInfo);
    memInfo->setObjectName(QStringLiteral("memInfo"));
    memInfo->setReadOnly(true);
    memInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memInfo->setFont(QFont(QStringLiteral("Courier New")));
    info->addWidget(pnlInfo);
    info->addWidget(memInfo, 1);

    // The kind of purchase-price update: hidden, as the screens keep it.
    lblTipoAtlzPreco = new QLabel(QStringLiteral("Atualizar pr. compra:"), tsGeral);
    lblTipoAtlzPreco->setObjectName(QStringLiteral("lblTipoAtlzPreco"));
    radPrecoCustoMedio = new QRadioButton(QString::fromUtf8("Preço Médio"), tsGeral);
    radPrecoCustoMedio->setObjectName(QStringLiteral("radPrecoCustoMedio"));
    radPrecoCustoMedio->setChecked(true);
    radPrecoDigitado = new QRadioButton(QStringLiteral("Digitado"), tsGeral);
    radPrecoDigitado->setObjectName(QStringLiteral("radPrecoDigitado"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblTipoAtlzPreco, radPrecoCustoMedio, radPrecoDigitado})
        w->setVisible(false);

    CriarNumerosSeguranca();
    CriarColunasItens();
}

void TfrmCustomLanNotaFiscalEnt::CriarColunasItens() {
    struct TColunaItem {
        const char* Campo;
        const char* Titulo;
        bool SoLeitura;
    };
    static const TColunaItem colunas[] = {
        {"item_id", "Nº Item", true},
        {"acodproduto", "Código", false},
        {"areferencia", "Referência", false},
        {"acodbarras", "Cód. Barras", false},
        {"descr_servico", "Descrição", true},
        {"nestoqatual", "Estoque Atual", true},
        {"cst_cad_prod", "CST Cad.", true},
        {"cst", "CST", false},
        {"csosn", "CSOSN", false},
        // Where the supplier's note gives them, the user types them here.
        {"cst_a_nf", "Origem NF", false},
        {"cst_b_nf", "CST NF", false},
        {"cod_ncm", "NCM", false},
        {"aunidade", "Un.", false},
        {"nunid_trans", "Fator", true},
        {"nqtde", "Qtde", false},
        {"nqtde_trans", "Qtde Trans.", true},
        {"npreco", "Valor Un.", false},
        {"npreco_trans", "Valor Un. Trans.", true},
        {"ncalcsubtotal", "Subtotal", true},
        {"npercdesc", "Desc. (%)", false},
        {"nvalordesc", "Vr. Desc", false},
        {"vrliquido", "Vr. Líquido", true},
        {"nfator_red", "Fator Red.", false},
        {"fator_red", "% Red Base", false},
        {"npercicms", "ICMS %", false},
        {"vr_base_icms", "Base ICMS", false},
        {"vr_icms", "Vr. ICMS", false},
        {"mva", "MVA", false},
        {"vr_base_icms_st", "Base ICMS ST", false},
        {"perc_icms_st", "ICMS ST %", false},
        {"vr_icms_st", "Vr. ICMS ST", false},
        {"vr_base_outras_icms", "Base Outras ICMS", false},
        {"vr_base_isentas_icms", "Base Isentas ICMS", false},
        {"vr_base_nao_trib_icms", "Base Não Trib. ICMS", false},
        {"npercipi", "IPI %", false},
        {"nvaloripi", "Vr. IPI", false},
        {"cfop", "CFOP", false},
        {"desc_cfop", "Natureza da Operação", true},
        {"vr_frete", "Vr. Frete", false},
        {"vr_seguro", "Vr. Seguro", false},
        {"vr_despesas", "Vr. Despesas", false},
        {"vr_custo_adic", "Custo Adic.", false},
        {"vr_custo_adic_frete", "Custo Adic. Frete", false},
        {"cst_pis", "CST PIS", false},
        {"vr_base_pis", "Base PIS", false},
        {"perc_pis", "PIS %", false},
        {"vr_pis", "Vr. PIS", false},
        {"cst_cofins", "CST COFINS", false},
        {"vr_base_cofins", "Base COFINS", false},
        {"perc_cofins", "COFINS %", false},
        {"vr_cofins", "Vr. COFINS", false},
        {"vr_base_fcp", "FCP (Fundo de combate à pobreza) Base", false},
        {"perc_fcp", "FCP %", false},
        {"vr_fcp", "Vr. FCP", false},
        {"vr_base_fcp_st", "Base FCP ST", false},
        {"perc_fcp_st", "FCP ST %", false},
        {"vr_fcp_st", "Vr. FCP ST", false},
        {"perc_st", "ST %", false},
        {"vr_base_fcp_st_ret", "Base FCP ST Ret.", false},
        {"perc_fcp_st_ret", "FCP ST Ret. %", false},
        {"vr_fcp_st_ret", "Vr. FCP ST Ret.", false},
        {"num_fci", "FCI (Ficha de conteúdo de importação)", false},
    };
    TColumns& grade = dbgItens->Columns();
    grade.Clear();
    for (const TColunaItem& c : colunas) {
        if (!cdsItens.FindField(QLatin1String(c.Campo))) continue;
        TColumn& coluna = grade.Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo));
        coluna.SetReadOnly(c.SoLeitura);
        const QString campo = QLatin1String(c.Campo);
        static const QStringList estreitas{QStringLiteral("aunidade"), QStringLiteral("cst"), QStringLiteral("csosn"),
                                           QStringLiteral("nunid_trans"), QStringLiteral("cst_a_nf")};
        static const QStringList medias{QStringLiteral("item_id"), QStringLiteral("cst_cad_prod"),
                                        QStringLiteral("cst_b_nf")};
        coluna.SetWidth(campo == u"descr_servico"                           ? 240
                        : campo == u"desc_cfop" || campo == u"num_fci"      ? 200
                        : campo == u"npreco_trans" || campo == u"nqtde_trans" ? 100
                        : medias.contains(campo)                            ? 62
                        : estreitas.contains(campo)                         ? 45
                        : campo == u"acodbarras" || campo == u"acodproduto" ? 105
                                                                            : 80);
    }
    cdsItens.FieldByName(QStringLiteral("NUM_FCI")).SetDisplayLabel(QString::fromUtf8("FCI (Ficha de conteúdo de importação)"));
}

void TfrmCustomLanNotaFiscalEnt::FormCreate() {
    TfrmCustomLanNotaFiscal::FormCreate();
    memInfo->clear();
    const QVariant categoria = Config ? Config->GetCategoriaIdCompras() : QVariant();
    if (TDataSet* lista = dlcbCategoria->ListSource() ? dlcbCategoria->ListSource()->DataSet() : nullptr;
        lista && !VazioVariante(categoria) && lista->Locate(QStringLiteral("ACODCATEGORIA"), categoria))
        dlcbCategoria->setCurrentIndex(lista->RecNo() - 1);
}

void TfrmCustomLanNotaFiscalEnt::AfterConstruction() {
    TfrmCustomLanNotaFiscal::AfterConstruction();
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    if (!lupa.isNull()) spdFindPedido->setIcon(lupa);
    QPixmap xml;
    CarregarImagemDaBarra(23, xml);
    if (!xml.isNull()) btnImportarXML->setIcon(xml);
    const QString tipoAtlz = GetLocalConfig().GetTipoAtlzPrecoDefault();
    radPrecoDigitado->setChecked(tipoAtlz == QStringLiteral("D"));
    radPrecoCustoMedio->setChecked(tipoAtlz == QStringLiteral("M"));
    if (tipoAtlz != QStringLiteral("D") && tipoAtlz != QStringLiteral("M")) {
        // Both unchecked: the group only knows "one of them".
        radPrecoCustoMedio->setAutoExclusive(false);
        radPrecoCustoMedio->setChecked(false);
        radPrecoDigitado->setChecked(false);
        radPrecoCustoMedio->setAutoExclusive(true);
    }
    actGravar->OnExecute = [this](TAction&) { actGravarExecute(); };
    // The layer's defaults after the base's; the note the base already
    // started gets them now.
    auto anterior = cdsDados.OnNewRecord;
    cdsDados.OnNewRecord = [this, anterior](TDataSet& D) {
        if (anterior) anterior(D);
        cdsDadosNewRecordEnt();
    };
    cdsDados.FieldByName(QStringLiteral("ATIPO")).OnChange = [this](TField&) { cdsDadosATIPOChange(); };
    if (cdsDados.State() == dsInsert) {
        cdsDadosNewRecordEnt();
        cdsDadosATIPOChange();
    }
}

void TfrmCustomLanNotaFiscalEnt::cdsDadosNewRecordEnt() {
    cdsDados.FieldByName(QStringLiteral("emitida")).SetAsString(QStringLiteral("F"));
    PedidoCarregadoXML = false;
    FPedidoCompra->FindByKey(-1);
}

void TfrmCustomLanNotaFiscalEnt::cdsDadosATIPOChange() {
    if (!BloquearEstoqueMarcacaoPreco) return;
    cdsDados.FieldByName(QStringLiteral("ag_marc_preco"))
        .SetAsString(CompraOuTransferencia(ATipo()) ? QStringLiteral("T") : QStringLiteral("F"));
}

QString TfrmCustomLanNotaFiscalEnt::ATipo() { return cdsDados.FieldByName(QStringLiteral("ATIPO")).AsString().trimmed(); }

void TfrmCustomLanNotaFiscalEnt::Log(const QString& Texto) {
    if (auto log = GetLogger()) log->Debug(Texto);
}

bool TfrmCustomLanNotaFiscalEnt::NotaNova() {
    return (cdsDados.State() == dsInsert || cdsDados.State() == dsEdit) &&
           cdsDados.FieldByName(QStringLiteral("NOTA_ID")).IsNull();
}

// ---------------------------------------------------------------------------------------------------------------
// Participant, note types, stored notes.
QVariant TfrmCustomLanNotaFiscalEnt::GetCodParticipante() {
    return cdsDados.FieldByName(QStringLiteral("ACODFORNECEDOR")).Value();
}

void TfrmCustomLanNotaFiscalEnt::PesquisarParticipante() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados)) return;
    if (cdsDados.State() == dsBrowse) cdsDados.Edit();
    cdsDados.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetValue(dados->GetVariant(QStringLiteral("codigo")));
}

void TfrmCustomLanNotaFiscalEnt::HabilitarParticipante(bool Habilitar) { edtCodParticipante->setEnabled(Habilitar); }

void TfrmCustomLanNotaFiscalEnt::AtualizarDadosParticipante(const QVariant&) {
    CarregarParticipante(cdsDados.FieldByName(QStringLiteral("ACODFORNECEDOR")));
}

QString TfrmCustomLanNotaFiscalEnt::GetSQLTiposNota() {
    return QStringLiteral("select * from tipos_nota where atipo in ('") +
           QStringList{QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("06"), QStringLiteral("07")}.join(
               QStringLiteral("','")) +
           QStringLiteral("') ") + QStringLiteral("order by atipo,id");
}

QString TfrmCustomLanNotaFiscalEnt::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NOTAS FISCAIS DE ENTRADA");
}

QString TfrmCustomLanNotaFiscalEnt::GetSQLTitulos() {
    return QStringLiteral("select cp.*, cp.nota_id, 0 dias from contaspagar cp where cp.nota_id = :nota_id");
}

bool TfrmCustomLanNotaFiscalEnt::ExisteNota(const QVariant& Participante, const QString& Modelo, const QString& Numero,
                                            const QString& Serie) {
    IConsultaPtr q = ComandoNaSessao(*FSessao, QStringLiteral("select count(*) from notas where acodfornecedor = "
                                                               ":acodfornecedor and documento = :documento and modelo = "
                                                               ":modelo and serie = :serie and tipo = :tipo and "
                                                               "acodempresa = :acodempresa"));
    q->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q->Params().ParamByName(QStringLiteral("acodfornecedor")).SetValue(Participante);
    q->Params().ParamByName(QStringLiteral("documento")).SetValue(Numero.trimmed().toLongLong());
    q->Params().ParamByName(QStringLiteral("modelo")).SetAsString(Modelo);
    q->Params().ParamByName(QStringLiteral("serie")).SetAsString(Serie);
    q->Params().ParamByName(QStringLiteral("tipo")).SetAsString(GetTipo());
    q->Open();
    return q->Fields()[0].AsInteger() > 0;
}

bool TfrmCustomLanNotaFiscalEnt::CarregarNota(const QVariant& Participante) {
    if (NotaNova()) {
        if (ExisteNota(Participante, GetModelo(), GetNumero(), GetSerie())) {
            MessageBox(QString::fromUtf8("Já existe uma nota deste remetente/destinatário c/ mesmo modelo/serie/numero. "
                                         "Confirma?"),
                       QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
            edtNumNota->setFocus();
        }
        return false;
    }
    AbrirNotaDaConsulta({{QStringLiteral("participante"), Participante},
                         {QStringLiteral("documento"), GetNumero().trimmed().toLongLong()},
                         {QStringLiteral("modelo"), GetModelo()},
                         {QStringLiteral("serie"), GetSerie()}});
    if (cdsDados.IsEmpty() || cdsDados.FieldByName(QStringLiteral("NOTA_ID")).IsNull()) {
        MessageBox(QString::fromUtf8("Nota não encontrada"), QString::fromUtf8("Lançamento de Nota Fiscal"),
                   MB_OK | MB_ICONWARNING);
        edtCodParticipante->setFocus();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Items.
// Inbound operations without credit (CSTs 70 to 75) have no base.
void TfrmCustomLanNotaFiscalEnt::CalcularBaseSemCredito(const char* Base, const char* CST) {
    const QString cst = cdsItens.FieldByName(QLatin1String(CST)).AsString().trimmed();
    cdsItens.FieldByName(QLatin1String(Base))
        .SetAsCurrency(cst.size() == 2 && QStringLiteral("70,71,72,73,74,75").contains(cst)
                           ? Currency()
                           : cdsItens.FieldByName(QStringLiteral("VRLIQUIDO")).AsCurrency());
}

void TfrmCustomLanNotaFiscalEnt::CalcularBasePIS() { CalcularBaseSemCredito("VR_BASE_PIS", "CST_PIS"); }

void TfrmCustomLanNotaFiscalEnt::CalcularBaseCOFINS() { CalcularBaseSemCredito("VR_BASE_COFINS", "CST_COFINS"); }

void TfrmCustomLanNotaFiscalEnt::ValidarItem(TDataSet& Itens) {
    auto tx = [&Itens](const char* Nome) { return Itens.FieldByName(QLatin1String(Nome)).AsString().trimmed(); };
    const QString produto = tx("acodproduto"), referencia = tx("areferencia"), descricao = tx("descr_servico");
    if (ServicoSemEstoque(tx("tipoproduto")) &&
        MessageBox(Format(QString::fromUtf8("O item %s - %s - %s está configurado como SERVIÇO e consequentemente não "
                                            "movimenta o estoque.\r\nDeseja continuar mesmo assim?"),
                          {produto, referencia, descricao}),
                   QStringLiteral("Validar Item"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        Abort();
    const QString atipo = ATipo();
    if ((atipo == QStringLiteral("02") || atipo == QStringLiteral("03")) &&
        Itens.FieldByName(QStringLiteral("npreco")).AsCurrency() == Currency())
        throw uQD_Classes::EValidationError(
            Format(QString::fromUtf8("Produto: %s (%s) - %s\r\nDetalhes: O valor unitário do produto não pode ser zero"),
                   {produto, referencia, descricao}));
    TfrmCustomLanNotaFiscal::ValidarItem(Itens);
    if (atipo == QStringLiteral("02") && TBaseProdutos::AguardandoMarcacaoPreco(produto) &&
        MessageBox(Format(QString::fromUtf8("O produto %s (%s) - %s está aguardando marcação de preços. \r\nLançar esta "
                                            "nota antes de concluir a marcação de preços pode comprometer o cálculo do "
                                            "custo médio. Deseja continuar mesmo assim?"),
                          {produto, referencia, descricao}),
                   QStringLiteral("Validar Item"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        Abort();
}

// ---------------------------------------------------------------------------------------------------------------
// Save.
void TfrmCustomLanNotaFiscalEnt::actGravarExecute() {
    TfrmCustomLanNotaFiscal::actGravarExecute();
    memInfo->clear();
}

void TfrmCustomLanNotaFiscalEnt::PrepararNovoLancamento(int NotaId) {
    PedidoCarregadoXML = false;
    edtPedCompra->setText(QStringLiteral("000000"));
    TfrmCustomLanNotaFiscal::PrepararNovoLancamento(NotaId);
}

// ---------------------------------------------------------------------------------------------------------------
// Keys and the purchase-order box.
void TfrmCustomLanNotaFiscalEnt::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmCustomLanNotaFiscal::FormKeyDown(Key, Shift);
    if (Key == VK_F3 && Shift == TShiftState() && focusWidget() == edtPedCompra) {
        PesquisarPedido();
        Key = 0;
    }
}

void TfrmCustomLanNotaFiscalEnt::spdFindPedidoClick() { PesquisarPedido(); }

int TfrmCustomLanNotaFiscalEnt::NumeroPedidoCompra() const { return edtPedCompra->text().trimmed().toInt(); }

void TfrmCustomLanNotaFiscalEnt::PrepararPreLancamento(TfrmDlgPreLanNFeEnt&) {}
