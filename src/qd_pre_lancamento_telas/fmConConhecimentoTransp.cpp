#include "fmConConhecimentoTransp.h"

#include "fmLanConhecimentosTransporte.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaForn.h>
#include <repGenHeader.h>
#include <uAppCore.h>
#include <uUtilidadesImpressao.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <DateUtils.h>

#include <QAction>
#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmConConhecimentoTransp_impl {

const QString Programa = QStringLiteral("CON_CT");

const struct {
    const char* Campo;
    const char* Titulo;
} ColunasResultado[] = {
    {"DOCUMENTO", "No. Doc."},
    {"TRANSPORTADORA_ID", "Cód. Transp."},
    {"ARAZAOSOCIAL", "Nome Transportadora"},
    {"DT_EMISSAO", "Data Emissão"},
    {"DT_ATUAL", "Data Lançamento"},
    {"DT_PREST_SERVICO", "Data Prest. Serv."},
    {"DT_AGENDAMENTO", "Data Agend."},
    {"SERIE", "Série"},
    {"SUB_SERIE", "Sub Série"},
    {"DESC_MODAL", "Modalidade"},
    {"DESC_TIPO_SERVICO", "Tipo Serviço"},
    {"DESC_SITUACAO", "Situação"},
    {"DESC_TIPO", "Tipo"},
    {"OBSERVACOES", "Observação"},
    {"CHAVE_ACESSO", "Chave de Acesso"},
    {"NATUREZA_CARGA", "Natureza Carga"},
    {"PESO_MERCADORIA", "Peso Mercadoria"},
    {"PESO_AFERIDO_MERCADORIA", "Peso Aferido"},
    {"CUBAGEM_MERCADORIA", "M3 Mercadoria"},
    {"QUANT_VOLUMES_MERCADORIA", "Qtde Volumes"},
    {"PESO_FRETE", "Peso Frete"},
    {"VR_MERCADORIA", "Vr. Mercadoria"},
    {"VR_FRETE", "Vr. Frete"},
    {"VR_PEDAGIO", "Vr. Pedágio"},
    {"VR_GRIS", "Vr. GRIS"},
    {"VR_DESPACHO", "Vr. Despacho"},
    {"VR_ADM", "Vr. ADM"},
    {"VR_TAS", "Vr. TAS"},
    {"VR_DCE", "Vr. DCE"},
    {"VR_OUTROS", "Vr. Outros"},
    {"VR_SUBTOTAL", "Vr. SubTotal"},
    {"VR_BASE_CALCULO", "Vr. Base Calc."},
    {"ALIQUOTA_ICMS", "% ICMS"},
    {"VR_ICMS", "Vr. ICMS"},
    {"VR_TOTAL", "Vr. Total"},
    {"CST", "CST"},
    {"VEICULO_MARCA", "Marca Veículo"},
    {"VEICULO_PLACA", "Placa Veículo"},
    {"VEICULO_LOCAL", "Local Veículo"},
    {"VEICULO_UF", "UF Veículo"},
    {"RESPONSAVEL_SEGURO", "Resp. Seguro"},
    {"NUMERO_APOLICE_SEGURO", "No. Apólice Seguro"},
    {"NUMERO_AVERBACAO_SEGURO", "No. Averbação Seguro"},
};

TztDBGrid* Detalhe(QWidget* Pai, const char* Nome, TDataSource& Fonte,
                   std::initializer_list<std::pair<const char*, const char*>> Colunas) {
    auto* g = new TztDBGrid(Pai, QString::fromLatin1(Nome));
    g->SetDataSource(&Fonte);
    g->SetReadOnly(true);
    g->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgMultiSelect);
    g->setToolTip(QStringLiteral("Dê um duplo-clique no produto para acessar o cadastro"));
    for (const auto& [campo, titulo] : Colunas) g->Columns().Add(QLatin1String(campo), QString::fromUtf8(titulo));
    return g;
}

QComboBox* Lista(QWidget* Pai, const char* Nome, std::initializer_list<const char*> Itens) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QString::fromLatin1(Nome));
    for (const char* i : Itens) c->addItem(QString::fromUtf8(i));
    return c;
}

// The lists the column name is looked for in, as the listing has always
// had them (a name found anywhere in a list takes its mask).
const struct {
    const char* Nomes;
    const char* Mascara;
} Mascaras[] = {
    {"[vr_frete], [vr_pedagio], [vr_gris], [vr_despacho], [vr_adm], [vr_tas], [vr_dce][vr_outros], [vr_subtotal], "
     "[vr_base_calculo], vr_icms], [vr_total], [vr_mercadoria]",
     "##,###,##0.00"},
    {"[aliquota_icms]", "##0.00"},
    {"[dt_agendamento], [dt_emissao], [dt_prest_servico], [dt_atual]", "dd/mm/yyyy"},
    {"[transportadora_id]", "00000"},
};

}  // namespace fmConConhecimentoTransp_impl

using namespace fmConConhecimentoTransp_impl;

TfrmConConhecimentoTransp::TfrmConConhecimentoTransp(QWidget* Owner) : TfrmConGenerica(Owner) { CriarComponentes(); }

TfrmConConhecimentoTransp::~TfrmConConhecimentoTransp() {
    DSNotas.SetDataSet(nullptr);
    DSContasPagar.SetDataSet(nullptr);
    DataSource1.SetDataSet(nullptr);
}

void TfrmConConhecimentoTransp::CriarComponentes() {
    setObjectName(QStringLiteral("frmConConhecimentoTransp"));
    SetCaption(QStringLiteral("Consulta de Conhecimento de Transporte"));
    resize(980, 640);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Número Documento"), QStringLiteral("Chave de Acesso"), QStringLiteral("CST"),
                        QStringLiteral("Série"), QStringLiteral("Sub-Série"), QStringLiteral("Placa Veículo"),
                        QStringLiteral("Observações")});
    cboCampo->setCurrentIndex(0);
    chkContarRegistros->hide();
    // The bill query has its own criteria: the generic text options do not apply.
    for (QCheckBox* c : {chkLike, chkCaseSensitive, chkOnResults}) c->hide();
    for (const auto& c : ColunasResultado)
        dbgResultados->Columns().Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo));
    dbgNotas = Detalhe(this, "dbgNotas", DSNotas,
                       {{"DOCUMENTO", "No. Doc."}, {"ACODFORNECEDOR", "Cód."}, {"ANOMECLIENTE", "Fornecedor"},
                        {"DVENDA", "Data"}, {"VALOR_CONTABIL", "Vr. Contábil"}, {"ASTATUS", "Status"}});
    dbgContasPagar = Detalhe(this, "dbgContasPagar", DSContasPagar,
                             {{"DOCUMENTO", "No. Doc."}, {"DESDOBRAMENTO", "Desdobramento"},
                              {"DATA_EMISSAO", "Dt. Emissão"}, {"DATA_VENCTO", "Dt. Vencto."},
                              {"VALOR_NOMINAL", "Vr. Nominal"}});
    // The detail grids sit under the results, side by side.
    if (QWidget* pai = dbgResultados->parentWidget(); pai && pai->layout()) {
        auto* detalhes = new QSplitter(Qt::Horizontal, pai);
        auto* notas = new QWidget(detalhes);
        auto* vn = new QVBoxLayout(notas);
        vn->setContentsMargins(0, 0, 0, 0);
        vn->addWidget(new QLabel(QStringLiteral("Notas"), notas));
        vn->addWidget(dbgNotas);
        auto* titulos = new QWidget(detalhes);
        auto* vt = new QVBoxLayout(titulos);
        vt->setContentsMargins(0, 0, 0, 0);
        vt->addWidget(new QLabel(QStringLiteral("Contas à Pagar"), titulos));
        vt->addWidget(dbgContasPagar);
        detalhes->setMaximumHeight(150);
        pai->layout()->addWidget(detalhes);
        dbgResultados->setMinimumHeight(220);
    }
    CriarFiltros();
    dbgResultados->OnTitleClick = [this](TColumn& Coluna) {
        Guard([&] { TitleClick(Coluna.FieldName()); });
    };
    dbgNotas->OnTitleClick = dbgResultados->OnTitleClick;
    dbgContasPagar->OnTitleClick = dbgResultados->OnTitleClick;
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] { dbgResultadosDblClick(); });
    Ligar(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    disconnect(mnuExportar, &QAction::triggered, nullptr, nullptr);
    Ligar(mnuExportar, &QAction::triggered, this, [this] { Exportar(); });
    actImprimir->OnExecute = [this](TAction&) { Imprimir(); };
    actImprimir->SetEnabled(true);
}

void TfrmConConhecimentoTransp::CriarFiltros() {
    auto* g = new QGridLayout(tbsAvancada);
    const auto caixa = [this](const char* Nome, const char* Texto) {
        auto* c = new QCheckBox(QString::fromUtf8(Texto), tbsAvancada);
        c->setObjectName(QString::fromLatin1(Nome));
        return c;
    };
    chkData = caixa("chkData", "Data");
    cboCampoData = Lista(tbsAvancada, "cboCampoData",
                         {"Data Emissão", "Data Lançamento", "Data Agendamento", "Data Prest. Serviço"});
    cboComparador = Lista(tbsAvancada, "cboComparador", {"=", ">", "<", ">=", "<=", "<>", "Entre"});
    edtDataInicial = new QDateEdit(ToQDate(Date()), tbsAvancada);
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataFinal = new QDateEdit(ToQDate(Date()), tbsAvancada);
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    for (QDateEdit* d : {edtDataInicial, edtDataFinal}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    chkTransportadora = caixa("chkTransportadora", "Transportadora");
    edtTransportadora = new TztEdit(tbsAvancada, QStringLiteral("edtTransportadora"));
    edtTransportadora->SetOptions(foNumeric);
    edtTransportadora->SetMaxLength(6);
    edtTransportadora->setFixedWidth(70);
    edtTransportadora->SetText(QStringLiteral("000000"));
    spdTransportadora = new QToolButton(tbsAvancada);
    spdTransportadora->setObjectName(QStringLiteral("spdTransportadora"));
    spdTransportadora->setToolTip(QStringLiteral("Clique aqui para pesquisar os Clientes."));
    spdTransportadora->setFocusPolicy(Qt::NoFocus);
    edtNomeTransportadora = new TztEdit(tbsAvancada, QStringLiteral("edtNomeTransportadora"));
    edtNomeTransportadora->SetReadOnly(true);
    edtNomeTransportadora->setFocusPolicy(Qt::NoFocus);
    chkCFOP = caixa("chkCFOP", "CFOP");
    edtCFOP = new TztEdit(tbsAvancada, QStringLiteral("edtCFOP"));
    edtCFOP->SetOptions(foNumeric);
    edtCFOP->SetMaxLength(4);
    edtCFOP->setFixedWidth(70);
    chkModelo = caixa("chkModelo", "Modelo");
    cboModelo = Lista(tbsAvancada, "cboModelo", {});
    for (const char* m : {"08", "8B", "09", "10", "11", "57"})
        cboModelo->addItem(QLatin1String(m) + QStringLiteral(" - ") +
                           TConhecimentosTransporte::DescricaoModelo(QLatin1String(m)));
    chkSituacao = caixa("chkSituacao", "Situação");
    cboSituacao = Lista(tbsAvancada, "cboSituacao", {});
    for (int s = 0; s <= 8; ++s)
        cboSituacao->addItem(TConhecimentosTransporte::DescricaoSituacao(QStringLiteral("0%1").arg(s)));
    cboSituacao->setToolTip(QStringLiteral("Código da situação do documento fiscal"));
    chkTipo = caixa("chkTipo", "Tipo de CT-e");
    cboTipo = Lista(tbsAvancada, "cboTipo",
                    {"0 - Normal", "1 - Complemento de Valores", "2 - Anulação de Valores", "3 - Substituto"});
    chkTipoServico = caixa("chkTipoServico", "Tipo de Serviço");
    cboTipoServico = Lista(tbsAvancada, "cboTipoServico",
                           {"0 - Normal", "1 - Subcontratação", "2 - Redespacho", "3 - Redespacho Intermediário"});
    chkModal = caixa("chkModal", "Modalidade");
    cboModal = Lista(tbsAvancada, "cboModal",
                     {"01 - Rodoviário", "02 - Aéreo", "03 - Aquaviário", "04 - Ferroviário", "05 - Dutoviário",
                      "06 - Multimodal"});
    cboModal->setToolTip(QStringLiteral("Modalidade do frete"));

    g->addWidget(chkData, 0, 0);
    g->addWidget(cboCampoData, 0, 1);
    g->addWidget(cboComparador, 0, 2);
    g->addWidget(edtDataInicial, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("E"), tbsAvancada), 0, 4);
    g->addWidget(edtDataFinal, 0, 5);
    g->addWidget(chkTransportadora, 1, 0);
    auto* transp = new QHBoxLayout;
    transp->addWidget(edtTransportadora);
    transp->addWidget(spdTransportadora);
    transp->addWidget(edtNomeTransportadora, 1);
    g->addLayout(transp, 1, 1, 1, 5);
    g->addWidget(chkCFOP, 2, 0);
    g->addWidget(edtCFOP, 2, 1);
    g->addWidget(chkModelo, 2, 2);
    g->addWidget(cboModelo, 2, 3, 1, 3);
    g->addWidget(chkSituacao, 3, 0);
    g->addWidget(cboSituacao, 3, 1, 1, 2);
    g->addWidget(chkTipo, 3, 3);
    g->addWidget(cboTipo, 3, 4, 1, 2);
    g->addWidget(chkTipoServico, 4, 0);
    g->addWidget(cboTipoServico, 4, 1, 1, 2);
    g->addWidget(chkModal, 4, 3);
    g->addWidget(cboModal, 4, 4, 1, 2);
    g->setColumnStretch(6, 1);
    g->setRowStretch(5, 1);

    Ligar(chkData, &QCheckBox::toggled, this, [this] { chkDataClick(); });
    Ligar(cboComparador, &QComboBox::currentIndexChanged, this, [this] { chkDataClick(); });
    Ligar(edtTransportadora, &TztCustomEdit::Exit, this, &TfrmConConhecimentoTransp::edtTransportadoraExit);
    Ligar(spdTransportadora, &QToolButton::clicked, this, [this] { spdTransportadoraClick(); });
    chkDataClick();
}

void TfrmConConhecimentoTransp::FormCreate() {
    FConhecimento = new TConhecimentosTransporte(this);
    FConhecimento->FindByKey(-1);
    DataSource1.SetDataSet(&FConhecimento->GetDataSet());
    DSNotas.SetDataSet(&FConhecimento->GetItens());
    DSContasPagar.SetDataSet(&FConhecimento->GetContasPagar());
    TfrmConGenerica::FormCreate();
    QPixmap imagem;
    CarregarImagemDaBarra(24, imagem);
    spdTransportadora->setIcon(imagem);
    edtProcura->SetText(QString());
    resize(980, 680);
    // The record count is the result's own.
    edtQtdeRegistros->SetDataSource(nullptr);
}

void TfrmConConhecimentoTransp::chkDataClick() {
    const bool data = chkData->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{cboCampoData, cboComparador, edtDataInicial}) w->setEnabled(data);
    edtDataFinal->setEnabled(data && cboComparador->currentIndex() == 6);
}

void TfrmConConhecimentoTransp::btnPesquisarClick() {
    if (chkData->isChecked() && edtDataFinal->date() < edtDataInicial->date()) {
        MessageBox(QStringLiteral("A data inicial não pode ser posterior à data final"), QStringLiteral("Aviso"),
                   MB_OK | MB_ICONWARNING);
        return;
    }
    const QString texto = edtProcura->Text().trimmed();
    FParams.CampoTexto = texto.isEmpty() ? 0 : cboCampo->currentIndex() + 1;
    FParams.Texto = edtProcura->Text();
    if (chkData->isChecked()) {
        FParams.CampoData = cboCampoData->currentIndex() + 1;
        FParams.ComparadorData = cboComparador->currentIndex();
        FParams.DataInicial = FromQDate(edtDataInicial->date());
        FParams.DataFinal = FromQDate(edtDataFinal->date());
    } else {
        FParams.CampoData = 0;
    }
    const auto primeiros = [](QCheckBox* Caixa, QComboBox* Lista, int N) {
        return Caixa->isChecked() ? QVariant(Lista->currentText().left(N)) : QVariant();
    };
    FParams.TransportadoraID = chkTransportadora->isChecked() ? QVariant(edtTransportadora->Text().toInt()) : QVariant();
    FParams.CFOP = chkCFOP->isChecked() ? QVariant(edtCFOP->Text().trimmed()) : QVariant();
    FParams.Modelo = primeiros(chkModelo, cboModelo, 2);
    FParams.Situacao = primeiros(chkSituacao, cboSituacao, 2);
    FParams.Tipo = primeiros(chkTipo, cboTipo, 1);
    FParams.TipoServico = primeiros(chkTipoServico, cboTipoServico, 1);
    FParams.Modal = primeiros(chkModal, cboModal, 2);
    const int n = FConhecimento->Pesquisar(FParams);
    edtQtdeRegistros->SetText(QString::number(n));
}

// Each click on a title turns the order of that column around; a column the
// bill list lacks (a detail grid's) is refused by the query's own check.
void TfrmConConhecimentoTransp::TitleClick(const QString& Campo) {
    if (EmEdicao(FConhecimento->GetDataSet())) return;
    FParams.Ordem = FParams.Ordem.toLower().contains(QLatin1String("desc ")) ? Campo.toLower()
                                                                             : Campo.toLower() + QStringLiteral(" desc ");
    btnPesquisarClick();
}

void TfrmConConhecimentoTransp::dbgResultadosDblClick() {
    if (FConhecimento->GetDataSet().IsEmpty()) return;
    TfrmLanConhecimentosTransporte::Abrir(FConhecimento->GetModelo(), FConhecimento->GetDocumento(),
                                          FConhecimento->GetTransportadoraID().toInt());
}

void TfrmConConhecimentoTransp::edtTransportadoraExit() {
    const int codigo = edtTransportadora->Text().toInt();
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select arazaosocial from fornecedor where acodfornecedor = :c"));
    q->ParamByName(QStringLiteral("c")).SetAsInteger(codigo);
    q->Open();
    const bool todos = UsuarioLogado && UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("CNF_TODOS_FORN"));
    if (q->IsEmpty()) {
        MessageBox(QStringLiteral("Transportador não cadastrado"), QStringLiteral("Pesquisa de Transportador"),
                   MB_OK | MB_ICONINFORMATION);
        edtTransportadora->SetText(QStringLiteral("000000"));
        edtNomeTransportadora->SetText(QString());
        if (!todos) chkTransportadora->setChecked(false);
        return;
    }
    edtNomeTransportadora->SetText(q->Fields()[0].AsString().trimmed());
    if (!(codigo <= 0 && todos)) chkTransportadora->setChecked(true);
}

void TfrmConConhecimentoTransp::spdTransportadoraClick() {
    ExigirDireito(QStringLiteral("FORNECEDORES"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::PesquisarComFiltro(dados, QStringLiteral("ExibirTransportadores=True;"), false)) return;
    edtTransportadora->SetText(QStringLiteral("%1").arg(dados->GetInteger(QStringLiteral("codigo")), 6, 10, QChar(u'0')));
    edtNomeTransportadora->SetText(dados->GetString(QStringLiteral("nome")));
}

QString TfrmConConhecimentoTransp::MascaraDaColuna(const QString& Coluna) {
    const QString nome = Coluna.trimmed().toLower();
    if (nome.isEmpty()) return {};
    for (const auto& m : Mascaras)
        if (QLatin1String(m.Nomes).contains(nome)) return QLatin1String(m.Mascara);
    return {};
}

void TfrmConConhecimentoTransp::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && focusWidget() == edtTransportadora) {
        Key = 0;
        spdTransportadoraClick();
        return;
    }
    TfrmConGenerica::FormKeyDown(Key, Shift);
}

void TfrmConConhecimentoTransp::Exportar() {
    ExigirDireito(Programa, &TPermissoes::PodeImprimir);
    mnuExportarClick();
}

void TfrmConConhecimentoTransp::Imprimir() {
    ExigirDireito(Programa, &TPermissoes::PodeImprimir);
    TDataSet& dados = FConhecimento->GetDataSet();
    if (!dados.Active() || dados.IsEmpty()) throw Exception(QStringLiteral("Não há dados para imprimir."));
    QString titulo = QStringLiteral("Lista de conhecimento de transporte");
    if (!PedirTexto(QStringLiteral("Listagem de Conhecimento de Transporte"), QStringLiteral("Título do Relatório:"),
                    titulo))
        return;
    TqrGenHeader relatorio;
    relatorio.SetTitulo(titulo);
    relatorio.Page.Orientation = poLandscape;
    relatorio.AjustarLargura();
    relatorio.DataSet = &dados;
    // The header's own step would stop the report for want of its query: the
    // rows are the bill list's, already open.
    const auto cabecalho = relatorio.BeforePrint;
    relatorio.BeforePrint = [cabecalho, &dados](TQuickRep& Relatorio, bool& Imprimir) {
        if (cabecalho) cabecalho(Relatorio, Imprimir);
        Imprimir = dados.Active() && !dados.IsEmpty();
    };
    TQRBand* titulos = relatorio.AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    TQRBand* detalhe = relatorio.AddBand(rbDetail, 17, QStringLiteral("qrbDetail"));
    qreal esquerda = 0;
    TColumns& grade = dbgResultados->Columns();
    for (int i = 0; i < grade.Count(); ++i) {
        TColumn& c = grade[i];
        if (!c.Visible()) continue;
        const qreal largura = std::clamp<qreal>(c.Width() > 0 ? c.Width() * 0.8 : 64, 24, 240);
        if (esquerda + largura > relatorio.Page.WidthPx()) break;
        TQRLabel* t = titulos->AddLabel(c.Title().Caption(), esquerda, 2, largura - 4);
        t->Font = FonteRelatorio(8, true);
        TQRDBText* texto = detalhe->AddDBText(dados, c.FieldName(), esquerda, 1, largura - 4);
        texto->Font = FonteRelatorio(8);
        texto->Mask = MascaraDaColuna(c.FieldName());
        esquerda += largura;
    }
    ConfigurarImpressoraRelatorio(relatorio, QString());
    relatorio.PreviewModal();
}
