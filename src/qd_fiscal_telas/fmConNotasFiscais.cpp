#include "fmConNotasFiscais.h"

#include "uAcoesNotasFiscais.h"
#include "uFerramentasConNotas.h"
#include "uServicosNFe.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <Math.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <dmNotas.h>
#include <dmUsuarios.h>
#include <fmDlgEmissaoRecibos.h>
#include <fmDlgEscolheEtiquetas.h>
#include <fmDlgMarcacaoPrecoNF.h>
#include <fmEmiNFeSaiVincCupom.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgStatus.h>
#include <repListagemConAvan.h>
#include <uAppCore.h>
#include <ztDBUtils.h>
#include <uEditsData.h>
#include <uNFeException.h>
#include <uEnvioNFe.h>
#include <uNFeProxy.h>
#include <uQD_Proc.h>
#include <uUtilidadesImpressao.h>
#include <uVarConst.h>
#include <uVisNotasFormsFactory.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDialogs.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>

namespace fmConNotasFiscais_impl {

const QString ArquivoColunas = QStringLiteral("ConNotas.col");
const QString FormatoValor = QStringLiteral("#,###,###,##0.00");

const struct {
    const char* Campo;
    const char* Titulo;
} Titulos[] = {
    {"TIPO", "Tipo"},
    {"DOCUMENTO", "No. Doc"},
    {"SERIE", "Série"},
    {"VALOR_CONTABIL", "Vr. Contábil"},
    {"DVENDA", "Data Emissão"},
    {"DENTSAID", "Data Ent/Sai"},
    {"VALOR_IPI", "Vr. IPI"},
    {"VALOR_FRETE", "Vr. Frete"},
    {"VALOR_DESCONTO", "Vr. Desconto"},
    {"BASE_ICMS_NORMAL", "Base ICMS Normal"},
    {"VR_ICMS_NORMAL", "Vr. ICMS Normal"},
    {"BASE_ISENTAS", "Base Isentas"},
    {"BASE_OUTRAS", "Base Outras"},
    {"BASE_ICMS_SUBST", "Base ICMS Subst"},
    {"VR_ICMS_SUBST", "Vr. ICMS Subst"},
    {"BASE_ISS", "Base ISS"},
    {"VR_ISS", "Vr. ISS"},
    {"ESPECIE", "Espécie"},
    {"CFOP", "CFOP"},
    {"SELO", "Selo"},
    {"ACODCLIENTE", "Cód Cliente"},
    {"ACODFORNECEDOR", "Cód. Fornecedor"},
    {"ADESCRICAO", "Tipo Nota"},
    {"NUMERO", "No. Pedido"},
    {"ACGC", "CNPJ"},
    {"RAZAOSOCIAL", "Nome Cliente"},
    {"ESTACAO", "Estação"},
    {"NUM_RECIBO", "No. Recibo"},
    {"CHAVE_ACESSO", "Chave de Acesso"},
    {"DATAHORA_CANC", "Data / Hora do Cancelamento"},
    {"NUM_PROTOCOLO_CANC", "No. Protocolo Cancelamento"},
    {"NUM_PROTOCOLO", "No. Protocolo"},
    {"JUSTIFICATIVA_CANC", "Justificativa do Cancelamento"},
    {"NUM_LOTE", "No. Lote"},
    {"REJEICAO_SEFAZ", "Rejeição da SEFAZ"},
    {"DESC_STATUS", "Status"},
    {"DESC_MODELO", "Modelo"},
    {"MODELO", "Modelo"},
    {"NUM_ECF", "Número CX/ECF"},
    {"NUMERO_SERIE_ECF", "Número de Série MF-e/ECF"},
    {"DESCR_IND_PRES", "Indicador de Presença"},
    {"DESCR_IND_INTERMED", "Indicador de Intermediador"},
    {"COD_PARTICIPANTE", "Cód. Participante"},
    {"FINALIDADE", "Finalidade"},
    {"FINALIDADE_CUPOM", "Finalidade Cupom"},
    {"AOBSERVACAO", "Observações"},
};

const char* const Ocultos[] = {"ID", "ASTATUS", "ACODCLIENTE", "ACODFORNECEDOR", "FATURA_ID", "MODELO", "EMITIDA",
                               "AG_MARC_PRECO"};

// Each summed column and the totals field that holds its sum.
const struct {
    const char* Campo;
    const char* Soma;
} Somas[] = {
    {"VALOR_CONTABIL", "SUM_VR_CONTABIL"}, {"VALOR_FRETE", "SUM_VR_FRETE"},
    {"VALOR_DESCONTO", "SUM_VR_DESCONTO"}, {"BASE_ICMS_NORMAL", "SUM_BASE_ICMS"},
    {"VR_ICMS_NORMAL", "SUM_VR_ICMS"},     {"VALOR_IPI", "SUM_VR_IPI"},
    {"BASE_ICMS_SUBST", "SUM_BASE_ICMS_SUBST"}, {"VR_ICMS_SUBST", "SUM_VR_ICMS_SUBST"},
    {"BASE_ISS", "SUM_BASE_ISS"},         {"VR_ISS", "SUM_VR_ISS"},
};

const char* const CamposLivres[] = {"Observação", "Chave de Acesso", "Protocolo Canc.", "Justif. Canc.", "Num. Recibo",
                                    "Num. Série MFe"};
const char* const TextosStatus[] = {"Normal",        "Cancelada",          "Denegada",
                                    "Aguar. Autor.", "Aguard. Envio",      "Cancelada na SEFAZ",
                                    "Aguard. Retorno SEFAZ"};

QCheckBox* Caixa(QWidget* Pai, const char* Nome, const char* Texto, bool Marcada = false) {
    auto* c = new QCheckBox(QString::fromUtf8(Texto), Pai);
    c->setObjectName(QString::fromLatin1(Nome));
    c->setChecked(Marcada);
    return c;
}

QComboBox* Lista(QWidget* Pai, const char* Nome, std::initializer_list<const char*> Itens) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QString::fromLatin1(Nome));
    for (const char* i : Itens) c->addItem(QString::fromUtf8(i));
    return c;
}

TztEdit* Numero(QWidget* Pai, const char* Nome, int Largura) {
    auto* e = new TztEdit(Pai, QString::fromLatin1(Nome));
    e->SetEditStyle(esInteger);
    e->SetMaxLength(Largura);
    e->setFixedWidth(16 + 9 * Largura);
    return e;
}

// Only digits and control keys, anything else dropped with a beep.
void SomenteDigitos(QChar& Key) {
    if (!Key.isDigit() && Key.unicode() >= 32) Key = QChar();
}

bool Em(const QString& Valor, std::initializer_list<const char*> Codigos) {
    for (const char* c : Codigos)
        if (Valor == QLatin1String(c)) return true;
    return false;
}

}  // namespace fmConNotasFiscais_impl

using namespace fmConNotasFiscais_impl;

void ExigirDireitoConNotas(const char* Programa, bool Imprimir) {
    ExigirDireito(QString::fromLatin1(Programa), Imprimir ? &TPermissoes::PodeImprimir : &TPermissoes::PodeAcessar);
}

TfrmConNotasFiscais::TfrmConNotasFiscais(QWidget* Owner) : TfrmConGenerica(Owner) {
    setObjectName(QStringLiteral("frmConNotasFiscais"));
    SetCaption(QStringLiteral("Consulta de Notas/Cupons Fiscais"));
    CriarComponentes();
}

TfrmConNotasFiscais::~TfrmConNotasFiscais() = default;

void TfrmConNotasFiscais::CriarComponentes() {
    qrySum.setObjectName(QStringLiteral("qrySum"));
    qrySum.SetDatabase(qry_Pesquisa.Database());
    qrySum.SetTransaction(qry_Pesquisa.Transaction());
    PageControl1->setTabVisible(PageControl1->indexOf(tbsSimples), false);
    PageControl1->setCurrentWidget(tbsAvancada);
    for (QCheckBox* c : {chkLike, chkCaseSensitive, chkOnResults, chkContarRegistros}) c->hide();
    cboCampo->clear();
    for (const char* c : CamposLivres) cboCampo->addItem(QString::fromUtf8(c));
    cboNumeroSerieMFe = new QComboBox(edtProcura->parentWidget());
    cboNumeroSerieMFe->setObjectName(QStringLiteral("cboNumeroSerieMFe"));
    cboNumeroSerieMFe->hide();
    if (auto* linha = qobject_cast<QBoxLayout*>(edtProcura->parentWidget()->layout()->itemAt(1)->layout()))
        linha->insertWidget(2, cboNumeroSerieMFe, 1);
    InstalarFiltro(edtProcura, static_cast<TFiltroTecla>(&TfrmConNotasFiscais::edtProcuraKeyPress));
    CriarFiltros();

    // The count and the totals under the grid.
    auto* rotuloQtde = findChild<QLabel*>(QStringLiteral("lblQtdeRegistros"));
    if (rotuloQtde) rotuloQtde->setText(QStringLiteral("Quant. Reg:"));
    edtQtdeRegistros->SetDataSource(nullptr);
    dbgResultados->setToolTip(QStringLiteral("Dê um duplo-clique na nota para acessar o cadastro"));

    cdsDados.AfterOpen = [this](TDataSet&) { cdsDadosAfterOpen(); };
    dbgResultados->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) { CorDaLinha(Estilo); };
    dbgResultados->OnTitleClick = [this](TColumn& Coluna) {
        Guard([&] { dbgResultadosTitleClick(Coluna.FieldName()); });
    };
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] { dbgResultadosDblClick(); });
    Ligar(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    disconnect(mnuExportar, &QAction::triggered, nullptr, nullptr);
    Ligar(mnuExportar, &QAction::triggered, this, [this] { ExportarClick(); });
    QHeaderView* titulos = dbgResultados->horizontalHeader();
    titulos->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(titulos, &QWidget::customContextMenuRequested, this, [this, titulos](const QPoint& Posicao) {
        CriarMenuColunas()->popup(titulos->mapToGlobal(Posicao));
    });
    actImprimir->OnExecute = [this](TAction&) { ImprimirListagem(); };
    actImprimir->SetEnabled(true);
    CriarAcoes();
}

void TfrmConNotasFiscais::CriarFiltros() {
    QWidget* a = tbsAvancada;
    auto* g = new QGridLayout(a);
    g->setVerticalSpacing(2);
    chkDataIni = Caixa(a, "chkDataIni", "Data Inicial", true);
    edtDataIni = NovoEditData(a, QStringLiteral("edtDataIni"));
    QWidget* udDataIni = NovoUpDownData(a, QStringLiteral("udDataIni"), edtDataIni);
    chkDataFin = Caixa(a, "chkDataFin", "Data Final", true);
    edtDataFin = NovoEditData(a, QStringLiteral("edtDataFin"));
    QWidget* udDataFin = NovoUpDownData(a, QStringLiteral("udDataFin"), edtDataFin);
    cboTipoData = Lista(a, "cboTipoData", {"Emissão", "Entrada/Saída"});
    cboPeriodo = Lista(a, "cboPeriodo",
                       {"Hoje", "Este Mês", "Próximo Mês", "Próximos 15 dias", "Desde o início do mês até agora",
                        "Mês Anterior", "De agora até o final do mês", "Ultimos 15 dias",
                        "Desde o início do ano até agora", "De agora até o final do ano"});
    chkTipo = Caixa(a, "chkTipo", "Tipo Movim.", true);
    cboTipo = Lista(a, "cboTipo", {"Entrada", "Saída"});
    cboTipo->setCurrentIndex(1);
    chkCodigo = Caixa(a, "chkCodigo", "Cliente/Forn.");
    edtCodigo = Numero(a, "edtCodigo", 6);
    edtCodigo->SetText(QStringLiteral("000000"));
    spdCodigo = new QToolButton(a);
    spdCodigo->setObjectName(QStringLiteral("spdCodigo"));
    spdCodigo->setFocusPolicy(Qt::NoFocus);
    spdCodigo->setToolTip(QStringLiteral("Clique aqui para pesquisar os Clientes."));
    edtRazaoSoc = new TztEdit(a, QStringLiteral("edtRazaoSoc"));
    edtRazaoSoc->SetReadOnly(true);
    edtRazaoSoc->setFocusPolicy(Qt::NoFocus);
    edtRazaoSoc->setMinimumWidth(240);
    chkDocumento = Caixa(a, "chkDocumento", "Documento");
    edtDocumento = Numero(a, "edtDocumento", 9);
    chkNumeroPedido = Caixa(a, "chkNumeroPedido", "Nº Pedido");
    edtNumeroPedido = Numero(a, "edtNumeroPedido", 6);
    chkCFOP = Caixa(a, "chkCFOP", "CFOP's");
    edtCFOP = new TztEdit(a, QStringLiteral("edtCFOP"));
    edtCFOP->setFixedWidth(120);
    InstalarFiltro(edtCFOP, static_cast<TFiltroTecla>(&TfrmConNotasFiscais::edtCFOPKeyPress));
    chkTipoNota = Caixa(a, "chkTipoNota", "Tipo de Nota");
    dlcbTiposNota = Lista(a, "dlcbTiposNota", {});
    dlcbTiposNota->setMinimumWidth(200);
    chkEstacao = Caixa(a, "chkEstacao", "Estação");
    dlcbEstacao = Lista(a, "dlcbEstacao", {});
    dlcbEstacao->setMinimumWidth(160);
    chkModelo = Caixa(a, "chkModelo", "Modelo");
    cboModelo = Lista(a, "cboModelo", {});
    cboModelo->setMinimumWidth(200);
    chkStatus = Caixa(a, "chkStatus", "Status", true);
    auto* status = new QHBoxLayout;
    for (int i = 0; i < int(std::size(rbStatus)); ++i) {
        rbStatus[i] = new QRadioButton(QString::fromUtf8(TextosStatus[i]), a);
        rbStatus[i]->setObjectName(QStringLiteral("rbStatus%1").arg(i));
        status->addWidget(rbStatus[i]);
    }
    rbStatus[0]->setChecked(true);
    status->addStretch();
    chkAgMarcPreco = Caixa(a, "chkAgMarcPreco", "Ag Marc. Preço");
    cboAgMarcPreco = Lista(a, "cboAgMarcPreco", {"Sim", "Não"});
    auto* legenda = new QLabel(QStringLiteral("Legenda: <span style=\"color:black\">■ Emitida</span> "
                                              "<span style=\"color:red\">■ Cancelada</span>"),
                               a);
    legenda->setObjectName(QStringLiteral("lblLegenda"));

    const auto linha = [](std::initializer_list<QWidget*> Ws) {
        auto* h = new QHBoxLayout;
        h->setSpacing(3);
        for (QWidget* w : Ws) h->addWidget(w);
        h->addStretch();
        return h;
    };
    g->addWidget(chkDataIni, 0, 0);
    g->addLayout(linha({edtDataIni, udDataIni, chkDataFin, edtDataFin, udDataFin, cboTipoData, cboPeriodo}), 0, 1);
    g->addWidget(chkTipo, 1, 0);
    g->addLayout(linha({cboTipo, chkCodigo, edtCodigo, spdCodigo, edtRazaoSoc}), 1, 1);
    g->addWidget(chkDocumento, 2, 0);
    g->addLayout(linha({edtDocumento, chkNumeroPedido, edtNumeroPedido, chkCFOP, edtCFOP, chkAgMarcPreco,
                        cboAgMarcPreco}),
                 2, 1);
    g->addWidget(chkTipoNota, 3, 0);
    g->addLayout(linha({dlcbTiposNota, chkEstacao, dlcbEstacao, chkModelo, cboModelo}), 3, 1);
    g->addWidget(chkStatus, 4, 0);
    g->addLayout(status, 4, 1);
    g->addWidget(legenda, 5, 1);
    g->setColumnStretch(1, 1);

    Ligar(cboPeriodo, &QComboBox::currentIndexChanged, this, [this] { cboPeriodoChange(); });
    for (TztEdit* d : {edtDataIni, edtDataFin})
        Ligar(d, &QLineEdit::textChanged, this, [this, d] {
            if (FDataPorPeriodo) return;
            cboPeriodo->setCurrentIndex(-1);
            if (d == edtDataFin) chkDataFin->setChecked(true);
        });
    Ligar(chkCodigo, &QCheckBox::clicked, this, [this] { chkCodigoClick(); });
    Ligar(chkTipo, &QCheckBox::toggled, this, [this] { chkTipoClick(); });
    Ligar(cboTipo, &QComboBox::currentIndexChanged, this, [this] { cboTipoChange(); });
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmConNotasFiscais::edtCodigoExit);
    Ligar(spdCodigo, &QToolButton::clicked, this, [this] { spdCodigoClick(); });
    for (auto [edit, caixa] : {std::pair{edtDocumento, chkDocumento}, std::pair{edtNumeroPedido, chkNumeroPedido},
                               std::pair{edtCFOP, chkCFOP}})
        Ligar(edit, &TztCustomEdit::Exit, this, [edit = edit, caixa = caixa] {
            if (edit->Text().section(u',', 0, 0).toLongLong() > 0) caixa->setChecked(true);
        });
    Ligar(dlcbTiposNota, &QComboBox::activated, this, [this] { chkTipoNota->setChecked(true); });
    Ligar(dlcbEstacao, &QComboBox::activated, this, [this] { chkEstacao->setChecked(true); });
    Ligar(cboModelo, &QComboBox::currentIndexChanged, this, [this] { cboModeloChange(); });
    Ligar(cboCampo, &QComboBox::currentIndexChanged, this, [this] { cboCampoChange(); });
    Ligar(chkStatus, &QCheckBox::toggled, this, [this] { chkStatusClick(); });
}

void TfrmConNotasFiscais::FormCreate() {
    cboCampo->setCurrentIndex(TFiltrosConNotas::clObservacao);
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select id, adescricao from tipos_nota order by id"));
    q->Open();
    for (; !q->Eof(); q->Next()) dlcbTiposNota->addItem(q->Fields()[1].AsString(), q->Fields()[0].AsInteger());
    q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select id, nome_desc from estacoes order by id"));
    q->Open();
    for (; !q->Eof(); q->Next()) dlcbEstacao->addItem(q->Fields()[1].AsString(), q->Fields()[0].AsInteger());
    QPixmap imagem;
    CarregarImagemDaBarra(24, imagem);
    spdCodigo->setIcon(imagem);
    FDataPorPeriodo = true;
    edtDataIni->SetAsDateTime(Date());
    edtDataFin->SetAsDateTime(Date());
    FDataPorPeriodo = false;
    TfrmConGenerica::FormCreate();
    // A user who may not see every participant's notes always searches one.
    if (UsuarioLogado && !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("CNF_TODOS_CLI"))) {
        chkCodigo->setChecked(true);
        chkCodigo->setEnabled(false);
    }
    for (int i = 0; i < TModelosDocFiscal::Count(); ++i) cboModelo->addItem(TModelosDocFiscal::Descricao(i));
    cboModelo->setCurrentIndex(TModelosDocFiscal::IndiceDoCodigo(TModelosDocFiscal::NFe()));
    cboModeloChange();
    cboCampoChange();
    chkStatusClick();
    cboTipoChange();
    resize(1100, 680);
}

void TfrmConNotasFiscais::FormClose(TCloseAction& Action) {
    if (dbgResultados->Columns().Count() > 0 || cdsDados.Active())
        dbgResultados->SaveColumnsToFile(ArquivoColunas);
    TfrmConGenerica::FormClose(Action);
}

void TfrmConNotasFiscais::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && focusWidget() == edtCodigo) {
        Key = 0;
        spdCodigoClick();
        return;
    }
    TfrmConGenerica::FormKeyDown(Key, Shift);
}

TFiltrosConNotas TfrmConNotasFiscais::Filtros() const {
    TFiltrosConNotas f;
    f.Empresa = CodigoEmpresaAtual();
    f.DataIni = chkDataIni->isChecked();
    f.DataFin = chkDataFin->isChecked();
    if (f.DataIni) f.Inicio = edtDataIni->AsDateTime();
    if (f.DataFin) f.Fim = edtDataFin->AsDateTime();
    f.DataEntSai = cboTipoData->currentIndex() == 1;
    f.CampoLivre = cboCampo->currentIndex();
    f.TextoLivre = f.CampoLivre == TFiltrosConNotas::clNumSerieMFe ? cboNumeroSerieMFe->currentText()
                                                                   : edtProcura->Text();
    f.CFOP = chkCFOP->isChecked();
    f.CFOPs = edtCFOP->Text();
    f.TipoMovim = chkTipo->isChecked();
    f.Entrada = cboTipo->currentIndex() == 0;
    f.Status = chkStatus->isChecked();
    for (int i = 0; i < int(std::size(rbStatus)); ++i)
        if (rbStatus[i]->isChecked()) f.StatusEscolhido = i;
    f.AgMarcPreco = chkAgMarcPreco->isChecked();
    f.AgMarcPrecoSim = cboAgMarcPreco->currentIndex() == 0;
    f.Participante = chkCodigo->isChecked();
    f.CodParticipante = edtCodigo->Text().toInt();
    f.Documento = chkDocumento->isChecked();
    f.NumDocumento = edtDocumento->Text();
    f.LarguraDocumento = edtDocumento->maxLength();
    f.Pedido = chkNumeroPedido->isChecked();
    f.NumPedido = edtNumeroPedido->Text();
    f.Modelo = chkModelo->isChecked() && cboModelo->currentIndex() >= 0;
    if (f.Modelo) f.CodModelo = TModelosDocFiscal::Codigo(cboModelo->currentIndex());
    f.TipoNota = chkTipoNota->isChecked() && dlcbTiposNota->currentIndex() >= 0;
    f.TipoNotaID = dlcbTiposNota->currentData().toInt();
    f.Estacao = chkEstacao->isChecked() && dlcbEstacao->currentIndex() >= 0;
    f.EstacaoID = dlcbEstacao->currentData().toInt();
    return f;
}

void TfrmConNotasFiscais::btnPesquisarClick() {
    if (chkDataIni->isChecked() && chkDataFin->isChecked() &&
        edtDataIni->AsDateTime().Value() > edtDataFin->AsDateTime().Value()) {
        MostrarAviso(QStringLiteral("A data inicial não pode ser maior do que a final!"));
        return;
    }
    const TFiltrosConNotas f = Filtros();
    const QString condicao = CondicaoConNotas(f);
    qry_Pesquisa.Campos = CamposConNotas();
    qry_Pesquisa.Tabelas = TabelasConNotas(f.Pedido);
    qry_Pesquisa.Condicoes.Clear();
    qry_Pesquisa.Condicoes.Add(condicao);
    cdsDados.Close();
    qrySum.Close();
    edtQtdeRegistros->SetText(QString());
    dbgResultados->RecalcularRodape();
    ExecutarConsulta();
    // The count and totals read every matching note: the user sees the first packet before they are run.
    if (dbgResultados->isVisible()) dbgResultados->viewport()->repaint();
    AbrirTotais(condicao, f.Pedido);
}

void TfrmConNotasFiscais::AbrirTotais(const QString& Condicao, bool PedidoObrigatorio) {
    qrySum.Close();
    qrySum.Campos = CamposSomaConNotas();
    qrySum.Tabelas = TabelasSomaConNotas(PedidoObrigatorio);
    qrySum.Condicoes.Clear();
    qrySum.Condicoes.Add(Condicao);
    qrySum.MontarSQL();
    qrySum.Open();
    edtQtdeRegistros->SetText(qrySum.FieldByName(QStringLiteral("QTD")).AsString());
    dbgResultados->RecalcularRodape();
}

QString TfrmConNotasFiscais::TextoTotal(const QString& Campo) const {
    TColumns& colunas = dbgResultados->Columns();
    const int i = colunas.IndexOf(Campo);
    return i < 0 ? QString() : dbgResultados->TextoRodape(colunas[i]);
}

void TfrmConNotasFiscais::cdsDadosAfterOpen() {
    for (const auto& t : Titulos)
        if (TField* f = cdsDados.FindField(QLatin1String(t.Campo))) f->SetDisplayLabel(QString::fromUtf8(t.Titulo));
    for (const auto& s : Somas)
        if (TField* f = cdsDados.FindField(QLatin1String(s.Campo))) f->SetDisplayFormat(FormatoValor);
    if (TField* f = cdsDados.FindField(QStringLiteral("SELO"))) f->SetDisplayFormat(QStringLiteral("000000000"));
    if (TField* f = cdsDados.FindField(QStringLiteral("NUMERO"))) f->SetDisplayFormat(QStringLiteral("0000000000"));
    if (TField* f = cdsDados.FindField(QStringLiteral("ACGC"))) f->SetEditMask(QStringLiteral("99.999.999/9999-99;0; "));
    for (const char* o : Ocultos)
        if (TField* f = cdsDados.FindField(QLatin1String(o))) f->SetVisible(false);
    if (!FCamposAtivos) {
        FCamposAtivos = true;
        // The grid's own columns, so that the layout can be saved, chosen and listed.
        TFields& campos = cdsDados.Fields();
        for (int i = 0; i < campos.Count(); ++i)
            if (campos[i].Visible()) dbgResultados->Columns().Add(campos[i].FieldName(), campos[i].DisplayLabel());
        // Under each summed column its total over the whole search, "0,00" before one.
        TColumns& colunas = dbgResultados->Columns();
        for (const auto& s : Somas)
            if (const int c = colunas.IndexOf(QLatin1String(s.Campo)); c >= 0)
                colunas[c].SetRodapeCampo(qrySum, QLatin1String(s.Soma), QStringLiteral("%.2n"), QStringLiteral("0,00"));
        const QString arquivo = ArquivoLayoutColunas(ArquivoColunas);
        if (QFile::exists(arquivo)) dbgResultados->LoadColumnsFromFile(arquivo);
    }
}

void TfrmConNotasFiscais::CorDaLinha(TCellStyle& Estilo) {
    const QString status = cdsDados.FieldByName(QStringLiteral("ASTATUS")).AsString();
    if (status == u"C")
        Estilo.Foreground = Qt::red;
    else if (status == u"E" || status == u"T")
        Estilo.Foreground = cdsDados.FieldByName(QStringLiteral("AG_MARC_PRECO")).AsString() == u"T"
                                ? QColor(Qt::gray)
                                : QColor(Qt::black);
    else if (status == u"A")
        Estilo.Foreground = Qt::blue;
    else if (status == u"D")
        Estilo.Foreground = Qt::gray;
    else if (status == u"X")
        Estilo.Foreground = QColor(0x80, 0, 0);  // Delphi's clMaroon
}

void TfrmConNotasFiscais::dbgResultadosTitleClick(const QString& Campo) {
    if (!cdsDados.Active() || cdsDados.IsEmpty()) return;
    OrdemAtual = ProximaOrdemConNotas(OrdemAtual, Campo, cboTipo->currentIndex() == 1);
    ExecutarConsulta();
}

void TfrmConNotasFiscais::dbgResultadosDblClick() {
    if (!cdsDados.Active() || cdsDados.IsEmpty()) return;
    TVisNotasFormsFactory::AbrirNota(cdsDados.FieldByName(QStringLiteral("ID")).AsInteger());
}

void TfrmConNotasFiscais::cboPeriodoChange() {
    TDateTime inicio, fim;
    if (!PeriodoPredefinido(cboPeriodo->currentIndex(), inicio, fim)) return;
    FDataPorPeriodo = true;
    edtDataIni->SetAsDateTime(inicio);
    edtDataFin->SetAsDateTime(fim);
    FDataPorPeriodo = false;
}

void TfrmConNotasFiscais::chkCodigoClick() {
    if (chkCodigo->isChecked()) chkTipo->setChecked(true);
}

void TfrmConNotasFiscais::chkTipoClick() {
    if (!chkTipo->isChecked()) chkCodigo->setChecked(false);
}

// Only the ink-jet slip prints an inbound note; the others are outbound papers.
void TfrmConNotasFiscais::MostrarRomaneiosDaDirecao() {
    if (!mnuImprimirRomaneio) return;
    const bool saida = cboTipo->currentIndex() == 1;
    for (QAction* a : mnuImprimirRomaneio->actions()) a->setVisible(saida || a->data().toInt() == 1);
}

void TfrmConNotasFiscais::cboTipoChange() {
    const bool saida = cboTipo->currentIndex() == 1;
    MostrarRomaneiosDaDirecao();
    spdCodigo->setToolTip(saida ? QStringLiteral("Clique aqui para pesquisar os Clientes.")
                                : QStringLiteral("Clique aqui para pesquisar os Fornecedores."));
    OrdemAtual.clear();
}

void TfrmConNotasFiscais::edtCodigoExit() {
    const bool saida = cboTipo->currentIndex() == 1;
    const int codigo = edtCodigo->Text().toInt();
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(saida ? QStringLiteral("select anome from cliente where acodcliente = :c")
                              : QStringLiteral("select arazaosocial from fornecedor where acodfornecedor = :c"));
    q->ParamByName(QStringLiteral("c")).SetAsInteger(codigo);
    q->Open();
    const bool todos = !UsuarioLogado || UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("CNF_TODOS_CLI"));
    if (q->IsEmpty()) {
        MostrarAviso(saida ? QStringLiteral("Cliente não cadastrado") : QStringLiteral("Fornecedor não cadastrado"));
        edtCodigo->SetText(QStringLiteral("000000"));
        edtRazaoSoc->SetText(QString());
        if (todos) chkCodigo->setChecked(false);
        return;
    }
    edtRazaoSoc->SetText(q->Fields()[0].AsString().trimmed());
    if (codigo > 0 || !todos) {
        chkCodigo->setChecked(true);
        chkCodigoClick();
    }
}

void TfrmConNotasFiscais::spdCodigoClick() {
    ExigirDireito(QStringLiteral("FORNECEDORES"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    const bool ok = cboTipo->currentIndex() == 1
                        ? TfrmDlgPesquisaCliente::Pesquisar(dados)
                        : TfrmDlgPesquisaForn::PesquisarComFiltro(
                              dados,
                              QStringLiteral("ExibirFornecedores=True;ExibirFabricantes=True;ExibirTransportadores=True;"),
                              false);
    if (!ok) return;
    edtCodigo->SetText(QStringLiteral("%1").arg(dados->GetInteger(QStringLiteral("codigo")), 6, 10, QChar(u'0')));
    edtRazaoSoc->SetText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConNotasFiscais::cboModeloChange() {
    const bool nfe = cboModelo->currentIndex() == TModelosDocFiscal::IndiceDoCodigo(TModelosDocFiscal::NFe());
    edtDocumento->SetMaxLength(nfe ? 9 : 6);
    edtDocumento->setFixedWidth(16 + 9 * (nfe ? 9 : 6));
}

void TfrmConNotasFiscais::cboCampoChange() {
    const int campo = cboCampo->currentIndex();
    edtProcura->SetText(QString());
    const bool serie = campo == TFiltrosConNotas::clNumSerieMFe;
    edtProcura->setVisible(!serie);
    cboNumeroSerieMFe->setVisible(serie);
    switch (campo) {
        case TFiltrosConNotas::clChaveAcesso: edtProcura->SetMaxLength(44); break;
        case TFiltrosConNotas::clProtocoloCanc:
        case TFiltrosConNotas::clJustificativaCanc: edtProcura->SetMaxLength(15); break;
        case TFiltrosConNotas::clNumSerieMFe: edtProcura->SetMaxLength(9); break;
        default: edtProcura->SetMaxLength(0);
    }
    if (serie && cboNumeroSerieMFe->count() == 0) {
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral(
            "select numero_serie_ecf from notas where modelo = '59' and acodempresa = :e and "
            "coalesce(numero_serie_ecf, '') <> '' group by numero_serie_ecf order by max(dvenda) desc"));
        q->ParamByName(QStringLiteral("e")).SetAsString(CodigoEmpresaAtual());
        q->Open();
        for (; !q->Eof(); q->Next()) cboNumeroSerieMFe->addItem(q->Fields()[0].AsString().trimmed());
        cboNumeroSerieMFe->setCurrentIndex(cboNumeroSerieMFe->count() ? 0 : -1);
    }
}

void TfrmConNotasFiscais::chkStatusClick() {
    const bool emiteNFe = Config && Config->GetEmiteNFe();
    for (int i = 0; i < int(std::size(rbStatus)); ++i)
        rbStatus[i]->setVisible(chkStatus->isChecked() && (i < 2 || emiteNFe));
}

void TfrmConNotasFiscais::ImprimirListagem() {
    QString titulo = QStringLiteral("Listagem de Notas Fiscais");
    if (!PedirTexto(QStringLiteral("Listagem de Notas Fiscais"), QStringLiteral("Título do Relatório:"), titulo)) return;
    if (!HaLinha()) return;
    TqrListagemConAvan listagem(*dbgResultados, titulo);
    ExibirRelatorio(listagem);
}

void TfrmConNotasFiscais::mnuEmitirReciboClick() {
    if (!HaLinha() || !dbgResultados->SelectedRows().CurrentRowSelected()) {
        MessageBox(QStringLiteral("Selecione pelo menos um documento!"), Caption(), MB_OK);
        return;
    }
    if (dbgResultados->SelectedRows().Count() > 1) {
        MessageBox(QStringLiteral("Para imprimir o recibo, selecione apenas um documento"), Caption(), MB_OK);
        return;
    }
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select n.documento, n.valor_contabil, n.tipo, n.anomecliente, n.acgc "
                                       "from notas n where n.id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(cdsDados.FieldByName(QStringLiteral("ID")).AsInteger());
    q->Open();
    if (q->IsEmpty()) return;
    // A note of no customer leaves the payer to be typed: the dialog refuses customer 0.
    const TField& cliente = cdsDados.FieldByName(QStringLiteral("ACODCLIENTE"));
    TfrmDlgEmissaoRecibos::Emitir(q->FieldByName(QStringLiteral("acgc")).AsString().trimmed(),
                                  cliente.IsNull() ? QVariant() : QVariant(cliente.AsInteger()), QString(), Date(),
                                  q->FieldByName(QStringLiteral("valor_contabil")).AsCurrency(),
                                  QStringLiteral("Pagamento do Documento de No. ") +
                                      cdsDados.FieldByName(QStringLiteral("DOCUMENTO")).DisplayText(),
                                  false);
}

void TfrmConNotasFiscais::mnuImprimirCodBarrasClick() {
    if (!HaLinha()) return;
    QList<TfrmDlgEscolheEtiquetas::TProdutoEtiqueta> produtos;
    for (const TEtiquetaNota& e : EtiquetasDaNota(cdsDados.FieldByName(QStringLiteral("ID")).AsInteger()))
        produtos.append({e.CodBarras, e.CodProduto, e.Quantidade});
    TfrmDlgEscolheEtiquetas::ExibirProdutos(produtos);
}

QMenu* TfrmConNotasFiscais::CriarMenuColunas() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("popColunas"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    TColumns& colunas = dbgResultados->Columns();
    for (int i = 0; i < colunas.Count(); ++i) {
        TColumn& coluna = colunas[i];
        QAction* item = menu->addAction(coluna.Title().Caption().isEmpty() ? coluna.FieldName() : coluna.Title().Caption());
        item->setCheckable(true);
        item->setChecked(coluna.Visible());
        const QString campo = coluna.FieldName();
        Ligar(item, &QAction::toggled, this, [this, campo](bool Visivel) {
            TColumns& c = dbgResultados->Columns();
            for (int j = 0; j < c.Count(); ++j)
                if (c[j].FieldName() == campo) c[j].SetVisible(Visivel);
        });
    }
    return menu;
}

void TfrmConNotasFiscais::ExportarClick() {
    ExigirDireitoConNotas("EXPNOTAS");
    mnuExportarClick();
}

void TfrmConNotasFiscais::edtProcuraKeyPress(QChar& Key) {
    const int campo = cboCampo->currentIndex();
    if (campo != TFiltrosConNotas::clObservacao && campo != TFiltrosConNotas::clJustificativaCanc)
        SomenteDigitos(Key);
}

void TfrmConNotasFiscais::edtCFOPKeyPress(QChar& Key) {
    if (Key != u',') SomenteDigitos(Key);
}

// ---- Document actions ------------------------------------------------------

void TfrmConNotasFiscais::CriarAcoes() {
    popAcoes = new QMenu(this);
    popAcoes->setObjectName(QStringLiteral("popAcoes"));
    const auto nova = [this](TAction*& Acao, const char* Nome, const char* Legenda,
                             void (TfrmConNotasFiscais::*Executar)(), std::function<bool()> Habilitada) {
        Acao = new TAction(&ActionList1, QLatin1String(Nome));
        Acao->SetCaption(QString::fromUtf8(Legenda));
        Acao->OnExecute = [this, Executar](TAction&) { (this->*Executar)(); };
        Acao->OnUpdate = [this, Habilitada](TAction& A) { A.SetEnabled(cdsDados.Active() && Habilitada()); };
        popAcoes->addAction(Acao);
    };
    const auto status = [this](std::initializer_list<const char*> Codigos) { return Em(Linha("ASTATUS"), Codigos); };
    const auto modelo = [this](std::initializer_list<const char*> Codigos) { return Em(Linha("MODELO"), Codigos); };
    const auto sempre = [] { return true; };

    nova(actConStatusNFe, "actConStatusNFe", "Consultar Status NF-e/ NFCe", &TfrmConNotasFiscais::actConStatusNFeExecute,
         [=] { return modelo({"55", "65"}); });
    // Offered on a note sent and still waiting for SEFAZ's answer; it settles every such note of the company.
    nova(actResolverAguardando, "actResolverAguardando", "Conferir NF-e aguardando retorno da SEFAZ",
         &TfrmConNotasFiscais::actResolverAguardandoExecute,
         [=] { return status({EnvioNFe::StatusAguardandoRetorno}) && modelo({"55", "65"}); });
    nova(actCancelarNF, "actCancelarNF", "Cancelar Documento", &TfrmConNotasFiscais::actCancelarNFExecute, sempre);
    nova(actCartaCorrecao, "actCartaCorrecao", "Carta de Correção", &TfrmConNotasFiscais::actCartaCorrecaoExecute,
         sempre);
    // Not only greyed: the letter exists for NF-e alone.
    actCartaCorrecao->OnUpdate = [this, modelo](TAction& A) {
        A.SetVisible(cdsDados.Active() && !cdsDados.IsEmpty() && modelo({"55"}));
    };
    popAcoes->addSeparator();
    nova(actEmitirDevolucao, "actEmitirDevolucao", "Emitir nota de devolução...",
         &TfrmConNotasFiscais::actEmitirDevolucaoExecute, sempre);
    nova(actEmitirNFVincCupom, "actEmitirNFVincCupom", "Emitir nota vinculada ao cupom...",
         &TfrmConNotasFiscais::actEmitirNFVincCupomExecute,
         [=] { return status({"E", "T", "A"}) && modelo({"65", "59"}); });
    popAcoes->addSeparator();
    nova(actEnviarEmailXMLDistr, "actEnviarEmailXMLDistr", "Enviar Email com XML para Distribuição...",
         &TfrmConNotasFiscais::actEnviarEmailXMLDistrExecute,
         [=] { return status({"E", "T"}) && modelo({"55", "65"}); });
    nova(actExportaDistr, "actExportaDistr", "Exportar XML Para Distribuição",
         &TfrmConNotasFiscais::actExportaDistrExecute, [=] { return modelo({"55", "65", "59"}); });
    nova(actExportarXML, "actExportarXML", "Exportar XML", &TfrmConNotasFiscais::actExportarXMLExecute,
         [=] { return status({"E", "T"}) && modelo({"55", "65", "59"}); });
    popAcoes->addSeparator();
    nova(actImprimirDANFE, "actImprimirDANFE", "Imprimir DANFE", &TfrmConNotasFiscais::actImprimirDANFEExecute,
         [=] { return status({"E", "T", "A"}) && modelo({"55", "65", "59"}); });
    nova(actVisualizarDANFE, "actVisualizarDANFE", "Visualizar DANFE", &TfrmConNotasFiscais::actVisualizarDANFEExecute,
         [=] { return status({"E", "T", "A"}) && modelo({"55", "65", "59"}); });
    popAcoes->addSeparator();
    nova(actEnvNFeEmConting, "actEnvNFeEmConting", "Enviar NF-e pra SEFAZ",
         &TfrmConNotasFiscais::actEnvNFeEmContingExecute,
         [=] { return status({"A"}) && modelo({"55", "65"}) && Config && Config->GetModoEmissaoNFe() == 0; });
    popAcoes->addSeparator();
    nova(mnuLanHistoricoNota, "mnuLanHistoricoNota", "Lançar Histórico", &TfrmConNotasFiscais::mnuLanHistoricoNotaClick,
         sempre);
    nova(mnuVerHistoricoNota, "mnuVerHistoricoNota", "Histórico da Nota", &TfrmConNotasFiscais::mnuVerHistoricoNotaClick,
         sempre);
    popAcoes->addSeparator();
    nova(actMarcarPrecos, "actMarcarPrecos", "Marcar Preços", &TfrmConNotasFiscais::actMarcarPrecosExecute, [this] {
        return Linha("AG_MARC_PRECO") == u"T" && UsuarioLogado &&
               UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("MARCAR_PRECO_NF"));
    });
    // "Cancelar Documento" also in the clip menu's "Ação", beside the row's own actions.
    if (auto* acao = popGridClip->findChild<QMenu*>(QStringLiteral("mnuAcao"))) {
        acao->addAction(actCancelarNF);
        mnuAcessarCadastro = acao->addAction(QStringLiteral("Acessar Cadastro"));
        mnuAcessarCadastro->setObjectName(QStringLiteral("mnuAcessarCadastro"));
        Ligar(mnuAcessarCadastro, &QAction::triggered, this, [this] { dbgResultadosDblClick(); });
        mnuEmitirRecibo = acao->addAction(QStringLiteral("Emitir Recibo"));
        mnuEmitirRecibo->setObjectName(QStringLiteral("mnuEmitirRecibo"));
        Ligar(mnuEmitirRecibo, &QAction::triggered, this, [this] { mnuEmitirReciboClick(); });
        mnuImprimirCodBarras = acao->addAction(QString::fromUtf8("Imprimir Código de Barras"));
        mnuImprimirCodBarras->setObjectName(QStringLiteral("mnuImprimirCodBarras"));
        Ligar(mnuImprimirCodBarras, &QAction::triggered, this, [this] { mnuImprimirCodBarrasClick(); });
        mnuImprimirRomaneio = TAcoesNotasFiscais::CriarMenuRomaneios(
            acao, [this] { return HaLinha() ? cdsDados.FieldByName(QStringLiteral("ID")).AsInteger() : 0; },
            [this] { return cboTipo->currentIndex() == 0; });
        acao->addMenu(mnuImprimirRomaneio);
        MostrarRomaneiosDaDirecao();
    }

    // The grid's own menu carries the document actions; the clip button keeps the grid's options.
    disconnect(dbgResultados, &QWidget::customContextMenuRequested, nullptr, nullptr);
    Ligar(dbgResultados, &QWidget::customContextMenuRequested, this, [this](const QPoint& Posicao) {
        AtualizarAcoes();
        popAcoes->popup(dbgResultados->viewport()->mapToGlobal(Posicao));
    });
}

bool TfrmConNotasFiscais::HaLinha() const { return cdsDados.Active() && !cdsDados.IsEmpty(); }

QString TfrmConNotasFiscais::Linha(const char* Campo) const {
    if (!HaLinha()) return QString();
    return cdsDados.FieldByName(QLatin1String(Campo)).AsString().trimmed();
}

void TfrmConNotasFiscais::actResolverAguardandoExecute() {
    ExigirDireitoConNotas("CON_STAT_NFE");
    const int aguardando = EnvioNFe::Aguardando().size();
    if (aguardando == 0) {
        MostrarInformacao(QStringLiteral("Nenhuma NF-e aguarda o retorno da SEFAZ."));
        return;
    }
    int restantes = 0;
    QStringList rejeitadas;
    {
        TCursorGuard cursor(crHourGlass);
        TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Aguarde... Conferindo na SEFAZ as NF-e aguardando retorno"));
        const auto fechar = qScopeGuard([status] { FecharStatus(status); });
        restantes = EnvioNFe::ResolverAguardando(QStringLiteral("CON_STAT_NFE"), &rejeitadas);
    }
    if (cdsDados.Active()) ExecutarConsulta();
    // A rejected note is never settled silently: the user has it to correct or void.
    if (!rejeitadas.isEmpty())
        MessageBox(rejeitadas.join(QStringLiteral("\r\n\r\n")), Caption(), MB_OK | MB_ICONWARNING);
    if (restantes > 0)
        MessageBox(QString::fromUtf8("%1 de %2 NF-e ainda aguarda(m) o retorno da SEFAZ. Tente novamente mais tarde.")
                       .arg(restantes)
                       .arg(aguardando),
                   Caption(), MB_OK | MB_ICONWARNING);
    else
        MostrarInformacao(QString::fromUtf8("%1 NF-e conferida(s) na SEFAZ.").arg(aguardando));
}

void TfrmConNotasFiscais::actConStatusNFeExecute() {
    ExigirDireitoConNotas("CON_STAT_NFE");
    TFerramentasConNotas::ExigirFerramenta(bool(TFerramentasConNotas::ConsultarStatus));
    TFerramentasConNotas::ConsultarStatus(Linha("CHAVE_ACESSO"));
}

void TfrmConNotasFiscais::actCancelarNFExecute() {
    ExigirDireitoConNotas("CANC_NF");
    if (!HaLinha()) return;
    const QString status = Linha("ASTATUS");
    const QString modelo = Linha("MODELO");
    if (!Linha("CHAVE_ACESSO").isEmpty() && !Em(status, {"E", "T", "X"}))
        throw Exception(QStringLiteral("Erro: Não é possível cancelar uma NFe que não foi Autorizada"));
    if (Em(status, {"C", "M"})) throw Exception(QStringLiteral("Erro: O documento já está cancelado."));
    if (Em(modelo, {"55", "65"}) && Em(status, {"E", "T", "X"}) && Em(Linha("TIPO"), {"E", "S"}) &&
        Linha("EMITIDA") == u"T") {
        const TDateTime emissao = cdsDados.FieldByName(QStringLiteral("DVENDA")).AsDateTime();
        if (HoursBetween(Now(), emissao) >= 24 &&
            MessageBox(QStringLiteral("Atenção, o prazo limite para o cancelamento ultrapassou as 24 horas. Se "
                                      "continuar estará sujeito a punições prevista na legislação vigente. Deseja "
                                      "continuar mesmo assim?"),
                       QStringLiteral("Cancelar Documento"), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        TFerramentasConNotas::ExigirFerramenta(bool(TFerramentasConNotas::CancelarNFe));
        TFerramentasConNotas::CancelarNFe(Linha("CHAVE_ACESSO"), Linha("NUM_PROTOCOLO"));
        return;
    }
    if (modelo == u"59") {
        MessageBox(QStringLiteral("Atenção, O cancelamento de cupom fiscal eletrônico deve ser realizado no caixa."),
                   QStringLiteral("Cancelar Documento"), MB_YESNO | MB_ICONINFORMATION);
        return;
    }
    TVisNotasFormsFactory::AbrirNota(cdsDados.FieldByName(QStringLiteral("ID")).AsInteger(), true);
}

void TfrmConNotasFiscais::actCartaCorrecaoExecute() {
    // The letter's own right, as from the main menu: the console is no back door to it.
    ExigirDireitoConNotas("CARTA_CORRECAO");
    TFerramentasConNotas::ExigirFerramenta(bool(TFerramentasConNotas::CartaCorrecao));
    TFerramentasConNotas::CartaCorrecao(Linha("CHAVE_ACESSO"));
}

void TfrmConNotasFiscais::actEnviarEmailXMLDistrExecute() {
    ExigirDireitoConNotas("ENV_EMAIL_NFE");
    TNotas::EnviarEmailNFe(cdsDados.FieldByName(QStringLiteral("ID")).AsInteger(), {});
}

void TfrmConNotasFiscais::actExportaDistrExecute() {
    ExigirDireitoConNotas("EXP_XML_NFE");
    TAcoesNotasFiscais::ExportarSelecionadas(*dbgResultados, cdsDados);
}

void TfrmConNotasFiscais::actExportarXMLExecute() {
    const QString chave = Linha("CHAVE_ACESSO");
    const QString arquivo = TServicos::Arquivos().SalvarArquivo(
        QStringLiteral("Exportar Xml NF-e"), chave + QStringLiteral("-nfe.xml"),
        QStringLiteral("Arquivos de nota fiscal eletronica (*.xml)"));
    if (arquivo.isEmpty()) return;
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1").arg(arquivo));
    f.write(TNotas::LerXmlNFe(cdsDados.FieldByName(QStringLiteral("ID")).AsInteger()).toUtf8());
}

void TfrmConNotasFiscais::ImprimirDANFE(bool Visualizar) {
    TNotas::ImprimirDANFEPorChave(Linha("CHAVE_ACESSO"), false, GetLocalConfig().GetQtdeCopiasDANFE(),
                                  Visualizar ? 1 : 0, QString(), TAcoesNotasFiscais::ImpressoraNotas());
}

void TfrmConNotasFiscais::actImprimirDANFEExecute() { ImprimirDANFE(false); }

void TfrmConNotasFiscais::actVisualizarDANFEExecute() { ImprimirDANFE(true); }

void TfrmConNotasFiscais::actMarcarPrecosExecute() {
    TfrmDlgMarcacaoPrecoNF::ExibirNota(cdsDados.FieldByName(QStringLiteral("ID")).AsInteger());
}

void TfrmConNotasFiscais::mnuLanHistoricoNotaClick() {
    ExigirDireitoConNotas("LAN_HIST_NOTA");
    TFerramentasConNotas::ExigirFerramenta(bool(TFerramentasConNotas::LancarHistorico));
    TFerramentasConNotas::LancarHistorico(Linha("TIPO"), Linha("DOCUMENTO"), Linha("MODELO"), Linha("SERIE"));
}

void TfrmConNotasFiscais::mnuVerHistoricoNotaClick() {
    ExigirDireitoConNotas("LAN_HIST_NOTA", true);
    TFerramentasConNotas::ExigirFerramenta(bool(TFerramentasConNotas::ImprimirHistorico));
    TFerramentasConNotas::ImprimirHistorico(Linha("TIPO"), Linha("DOCUMENTO"), Linha("MODELO"), Linha("SERIE"));
}

void TfrmConNotasFiscais::actEmitirDevolucaoExecute() {
    TAcoesNotasFiscais::EmitirDevolucao(Linha("TIPO"), Linha("ACGC"), Linha("ACODCLIENTE").toInt());
}

void TfrmConNotasFiscais::actEmitirNFVincCupomExecute() {
    const QString modelo = Linha("MODELO");
    auto* tela = TForm::Create<TfrmEmiNFeSaiVincCupom>();
    tela->Show();
    TDataSet& nota = tela->Dados();
    if (!EmEdicao(nota)) nota.Edit();
    auto* tipo = tela->findChild<QComboBox*>(QStringLiteral("cboTipoPedido"));
    tela->edtNumCupom->setText(Linha("DOCUMENTO"));
    tela->cboNumCaixa->setCurrentText(Linha("NUM_ECF"));
    if (modelo == u"59") {
        tipo->setCurrentIndex(TfrmCustomEmiNotaFiscalSaiVincCupom::TipoCFe);
    } else if (modelo == u"65") {
        tipo->setCurrentIndex(TfrmCustomEmiNotaFiscalSaiVincCupom::TipoNFCe);
        tela->edtNumSerieNF->setText(Linha("SERIE"));
    } else {
        throw uAppCore::EValidationError(QStringLiteral("Erro: Tipo de documento não suportado"));
    }
    tela->btnCarregarCupomClick();
}

void TfrmConNotasFiscais::actEnvNFeEmContingExecute() {
    TBookmarkList& selecao = dbgResultados->SelectedRows();
    if (selecao.Count() == 0) {
        MostrarInformacao(QStringLiteral("Selecione as Notas a serem enviadas"));
        return;
    }
    QList<TBookmark> linhas;
    for (int i = 0; i < selecao.Count(); ++i) linhas << selecao[i];
    TCursorGuard cursor(crHourGlass);
    TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Aguarde... Contatando WebService da SEFAZ"), true, 100);
    TIBTransaction& transacao = Connection->GetTransaction();
    // Each authorised note is committed at once: a later failure never leaves one of them waiting.
    const auto fim = qScopeGuard([&] {
        transacao.RollbackRetaining();
        FecharStatus(status);
    });
    for (const TBookmark b : linhas) {
        cdsDados.GotoBookmark(b);
        const QString chave = Linha("CHAVE_ACESSO");
        status->SetMensagem(QStringLiteral("Processando... Documento Nº: %1 - %2").arg(Linha("DOCUMENTO"), chave));
        const QString modelo = Linha("MODELO");
        INFeControladorPtr controlador;
        if (modelo == u"55")
            controlador = Config->CriarControladorNFe();
        else if (modelo == u"65")
            controlador = Config->CriarControladorNFCe();
        else
            throw Exception(Format(QStringLiteral("Modelo de documento não suportado: %d"), {modelo.toInt()}));
        const int id = cdsDados.FieldByName(QStringLiteral("ID")).AsInteger();
        if (const QString recusa = EnvioNFe::RecusaDeReenvio(id); !recusa.isEmpty())
            throw uAppCore::EValidationError(recusa);
        QString xml = TNotas::LerXmlNFe(id);
        int lote = 0;
        TnfeRetornoEnvio retorno;
        // The environment the emission wrote into the note: the station's for its model.
        const int ambiente = modelo == u"65" ? Config->NFCeConfig.GetAmbiente() : Config->GetAmbiente();
        const int resultado = TNfeProxy::EnviarNFe(controlador, chave, xml, lote, retorno, ambiente);
        if (resultado == -2) throw ENfeRejeitadaException(retorno, xml);
        if (resultado == -1)
            throw EnfeDenegadaException(retorno.cStat.toInt(), cdsDados.FieldByName(QStringLiteral("AMBIENTE")).AsInteger(),
                                        id, lote, xml, retorno.XmlProtocolo, retorno.nProt, retorno.nRec, chave);
        ServicosNFe::GravarRetornoEnvio(id, resultado == 1, retorno, TDBContext::Compartilhado());
        transacao.CommitRetaining();
    }
    MostrarInformacao(QStringLiteral("Operação realizada com sucesso"));
}
