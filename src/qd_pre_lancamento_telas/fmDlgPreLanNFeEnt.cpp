#include "fmDlgPreLanNFeEnt.h"

#include "fmDlgCadProdutosPorCompra.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <StdCtrls.h>
#include <System.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmImageLists.h>
#include <fmDlgCadUnidadeAuto.h>
#include <fmDlgPesquisaPedidoCompra.h>
#include <fmDlgPesquisaProduto.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fmDlgPreLanNFeEnt_impl {

// One record field on a page: caption, field, columns spanned.
struct TCampoTela {
    const char* Rotulo;
    const char* Campo;
    int Colunas = 1;
};

// Fields placed left to right, Largura grid columns a row, each caption over
// its box; only the fields named in Editaveis can be changed.
void Colocar(QWidget* Pai, QGridLayout* Grade, TDataSource& Fonte, std::initializer_list<TCampoTela> Campos,
             int Largura = 4, int LinhaInicial = 0) {
    int linha = LinhaInicial, coluna = 0;
    for (const TCampoTela& c : Campos) {
        if (coluna + c.Colunas > Largura) {
            linha += 2;
            coluna = 0;
        }
        auto* edit = new TDBEdit(Pai, QStringLiteral("edt_") + QLatin1String(c.Campo));
        edit->SetDataSource(&Fonte);
        edit->SetDataField(QLatin1String(c.Campo));
        const bool editavel = qstrcmp(c.Campo, "emit_CRT") == 0 || qstrcmp(c.Campo, "transporta_UF") == 0;
        edit->SetReadOnly(!editavel);
        edit->setEnabled(true);
        auto* rotulo = new QLabel(QString::fromUtf8(c.Rotulo), Pai);
        rotulo->setBuddy(edit);
        Grade->addWidget(rotulo, linha, coluna, 1, c.Colunas);
        Grade->addWidget(edit, linha + 1, coluna, 1, c.Colunas);
        coluna += c.Colunas;
    }
    for (int c = 0; c < Largura; ++c) Grade->setColumnStretch(c, 1);
}

QGroupBox* Grupo(QWidget* Pai, const char* Titulo, QGridLayout*& Grade) {
    auto* g = new QGroupBox(QString::fromUtf8(Titulo), Pai);
    Grade = new QGridLayout(g);
    Grade->setContentsMargins(6, 4, 6, 6);
    Grade->setVerticalSpacing(1);
    return g;
}

// The item grid: field, title (empty: the field's name), hidden.
const struct {
    const char* Campo;
    const char* Titulo;
    bool Oculta;
} ColunasItens[] = {
    {"nItem", "#", false},
    {"ACODPRODUTO", "Código", false},
    {"ACODBARRAS", "EAN (Cód. Barras)", false},
    {"AREFERENCIA", "Referência", false},
    {"ADESCRICAO", "Descrição", false},
    {"DESCR_TIPOPRODUTO", "Tipo de Produto", false},
    {"cProd", "Código", false},
    {"cEAN", "EAN (Cód. Barras)", false},
    {"xProd", "Descrição", false},
    {"NCM", "", false},
    {"CEST", "", false},
    {"qCom", "Qtde", false},
    {"uCom", "UN", false},
    {"uTrib", "UN Trib.", false},
    {"qTrib", "Qtde Trib.", false},
    {"vDesc", "Vr. Desconto", false},
    {"vFrete", "Vr. Frete", false},
    {"vOutro", "Vr. Outro", false},
    {"vSeg", "Vr. Seguro", false},
    {"vUnCom", "Vr. Unitário", false},
    {"vUnTrib", "Sub Total Trib.", false},
    {"vProd", "Sub. Total", false},
    {"nFCI", "FCI (Ficha de conteúdo de importação)", false},
    {"icms_CSOSN", "CSOSN", false},
    {"icms_orig", "Origem ICMS", false},
    {"icms_CST", "CST ICMS", false},
    {"icms_modBC", "Mod. Base Calc.", false},
    {"icms_modBCST", "Mod. Base Calc. ST", false},
    {"icms_motDesICMS", "", true},
    {"icms_pICMS", "% ICMS", false},
    {"icms_pICMSST", "% ICMS ST", false},
    {"icms_pMVAST", "MVA ST", false},
    {"icms_pRedBC", "% Red BC", false},
    {"icms_pRedBCST", "% Red BC ST", false},
    {"icms_vBC", "Vr. Base ICMS", false},
    {"icms_vBCST", "Base Calc ST", false},
    {"icms_vBCSTRet", "BC ST Ret", false},
    {"icms_vICMS", "Vr. ICMS", false},
    {"icms_vICMSST", "Vr ICMS ST", false},
    {"icms_vICMSSTRet", "Vr ICMS ST Ret", false},
    {"icms_pCredSN", "% Cred SN", false},
    {"icms_vCredICMSSN", "Vr. Cred. SN", false},
    {"cofins_CST", "CST COFINS", false},
    {"cofins_pCOFINS", "% Cofins", false},
    {"cofins_vBC", "Vr. Base COFINS", false},
    {"cofins_vCOFINS", "Vr. Cofins", false},
    {"icms_pFCP", "% FCP", false},
    {"icms_vFCPST", "Vr. FCP ST", false},
    {"icms_pST", "% ST", false},
    {"icms_vBC", "Vr. Base ICMS", false},
    {"icms_pFCP", "% FCP", false},
    {"icms_pFCPST", "% FCP ST", false},
    {"icms_vFCP", "Vr. FCP", false},
    {"icms_vFCPST", "Vr. FCP ST", false},
    {"icms_vBCFCP", "Vr. Base FCP", false},
    {"icms_vBCFCPST", "Vr. Base FCP", false},
    {"icms_vBCFCPSTRet", "Vr. Base FCP ST Ret", false},
    {"icms_pFCPSTRet", "% FCP ST Ret", false},
    {"icms_vFCPSTRet", "Vr. FCP ST Ret", false},
    {"pis_CST", "CST PIS", false},
    {"pis_pPIS", "% PIS", false},
    {"pis_vBC", "Vr. Base PIS", false},
    {"pis_vPIS", "Vr. PIS", false},
    {"indTot", "", true},
    {"ipi_cEnq", "", true},
    {"ipi_clEnq", "", true},
    {"ipi_CNPJProd", "", true},
    {"ipi_cSelo", "", true},
    {"ipi_qUnid", "", true},
    {"ipi_vBC", "Base Calc IPI", false},
    {"ipi_vIPI", "Vr IPI", false},
    {"ipi_vUnid", "", true},
};
// The columns the user may type in.
bool Editavel(const QString& Campo) {
    static const QStringList editaveis = {QStringLiteral("ACODPRODUTO"), QStringLiteral("ACODBARRAS"),
                                          QStringLiteral("AREFERENCIA"), QStringLiteral("CEST"),
                                          QStringLiteral("icms_vFCPSTRet")};
    return editaveis.contains(Campo);
}

bool ColunaDeProduto(const QString& Campo) {
    return Campo == QLatin1String("ACODPRODUTO") || Campo == QLatin1String("AREFERENCIA") ||
           Campo == QLatin1String("ACODBARRAS");
}

}  // namespace fmDlgPreLanNFeEnt_impl

using namespace fmDlgPreLanNFeEnt_impl;

void LigarCadastrosPreLancamento(TPreLanNFeEnt& PreLan) {
    PreLan.CadastrarUnidades = [](const std::vector<QStringList>& Unidades) {
        TfrmDlgCadUnidadeAuto dialogo;
        for (const QStringList& f : Unidades) dialogo.Adicionar(f.value(0), f.value(1), f.value(2));
        return dialogo.ShowModal() == mrOk;
    };
    PreLan.CadastrarProdutosPorCompra = &ExibirCadProdutosPorCompra;
}

TfrmDlgPreLanNFeEnt::TfrmDlgPreLanNFeEnt(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner),
      PreLan(this),
      cdsDados(PreLan.cdsDados),
      cdsItens(PreLan.cdsItens),
      cdsDuplicatas(PreLan.cdsDuplicatas),
      dsDados(this),
      dsItens(this),
      dsDuplicatas(this),
      ValidarPedidoCompra(PreLan.ValidarPedidoCompra) {
    CriarComponentes();
}

TfrmDlgPreLanNFeEnt::~TfrmDlgPreLanNFeEnt() = default;

QWidget* TfrmDlgPreLanNFeEnt::NovaPagina(const char* Nome, const char* Legenda, const char* Titulo) {
    auto* pagina = new QWidget(pgcMain);
    pagina->setObjectName(QLatin1String(Nome));
    auto* vertical = new QVBoxLayout(pagina);
    vertical->setContentsMargins(6, 6, 6, 6);
    auto* titulo = new QLabel(QString::fromUtf8(Titulo), pagina);
    titulo->setObjectName(QStringLiteral("lblTitulo_") + QLatin1String(Nome));
    titulo->setAutoFillBackground(true);
    QPalette p = titulo->palette();
    p.setColor(QPalette::Window, QColor(0x5B, 0x6E, 0x96));
    p.setColor(QPalette::WindowText, Qt::white);
    titulo->setPalette(p);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    titulo->setContentsMargins(6, 3, 6, 3);
    vertical->addWidget(titulo);
    pgcMain->addTab(pagina, QString::fromUtf8(Legenda));
    return pagina;
}

void TfrmDlgPreLanNFeEnt::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPreLanNFeEnt"));
    SetCaption(QStringLiteral("Cadastro de produtos por compra"));
    SetClientSize(980, 660);
    SetKeyPreview(true);
    dsDados.SetDataSet(&cdsDados);
    dsItens.SetDataSet(&cdsItens);
    dsDuplicatas.SetDataSet(&cdsDuplicatas);

    auto* vertical = new QVBoxLayout(Corpo());
    vertical->setContentsMargins(8, 6, 8, 2);
    vertical->addWidget(new QLabel(QStringLiteral("Arquivo XML: (Informe o arquivo a ser carregado)"), Corpo()));
    auto* linhaArquivo = new QHBoxLayout;
    edtArquivoXML = new QLineEdit(Corpo());
    edtArquivoXML->setObjectName(QStringLiteral("edtArquivoXML"));
    edtArquivoXML->setEnabled(false);
    spdFindArquivoXML = new TSpeedButton(Corpo(), QStringLiteral("spdFindArquivoXML"));
    spdFindArquivoXML->SetCaption(QStringLiteral("..."));
    spdFindArquivoXML->setToolTip(QStringLiteral("Clique aqui para localizar o arquivo XML"));
    Ligar(spdFindArquivoXML, &QToolButton::clicked, this, &TfrmDlgPreLanNFeEnt::spdFindArquivoXMLClick);
    linhaArquivo->addWidget(edtArquivoXML, 1);
    linhaArquivo->addWidget(spdFindArquivoXML);
    vertical->addLayout(linhaArquivo);

    pgcMain = new QTabWidget(Corpo());
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    vertical->addWidget(pgcMain, 1);

    // NF-e
    tsNFe = NovaPagina("tsNFe", "NFe", "Dados da NF-e");
    {
        auto* grade = new QGridLayout;
        static_cast<QVBoxLayout*>(tsNFe->layout())->addLayout(grade);
        Colocar(tsNFe, grade, dsDados,
                {{"Número", "cNF"}, {"Série", "serie"}, {"Data Emissão", "dEmi"}, {"Vr. Total Nota", "vNF"}});
        QGridLayout* g = nullptr;
        QGroupBox* emitente = Grupo(tsNFe, "EMITENTE", g);
        edtDocEmitente = new QLineEdit(emitente);
        edtDocEmitente->setObjectName(QStringLiteral("edtDocEmitente"));
        edtDocEmitente->setReadOnly(true);
        g->addWidget(new QLabel(QStringLiteral("CPF/CNPJ"), emitente), 0, 0);
        g->addWidget(edtDocEmitente, 1, 0);
        auto* g2 = new QGridLayout;
        Colocar(emitente, g2, dsDados,
                {{"Nome / Razão Social", "emit_xNome", 2}, {"Inscrição Estadual", "emit_IE"}, {"UF", "enderEmit_UF"}});
        g->addLayout(g2, 0, 1, 2, 1);
        g->setColumnStretch(1, 1);
        static_cast<QVBoxLayout*>(tsNFe->layout())->addWidget(emitente);
        QGroupBox* dest = Grupo(tsNFe, "DESTINATÁRIO", g);
        Colocar(dest, g, dsDados,
                {{"CNPJ", "dest_CNPJ"},
                 {"UF", "enderDest_UF"},
                 {"Inscrição Estadual", "dest_IE"},
                 {"Nome / Razão Social", "dest_xNome"}});
        static_cast<QVBoxLayout*>(tsNFe->layout())->addWidget(dest);
        auto* grade2 = new QGridLayout;
        Colocar(tsNFe, grade2, dsDados,
                {{"Data Ent / Sai", "dSaiEnt"},
                 {"Hora Sai / Ent", "hSaiEnt"},
                 {"Tipo Operação", "tpNF"},
                 {"indPag", "indPag"},
                 {"Chave de Acesso", "chNFe", 4}});
        static_cast<QVBoxLayout*>(tsNFe->layout())->addLayout(grade2);
        QGroupBox* pedido = Grupo(tsNFe, "PEDIDO DE COMPRA", g);
        edtNumPedCompra = new TztEdit(pedido, QStringLiteral("edtNumPedCompra"));
        edtNumPedCompra->SetEditStyle(esInteger);
        edtNumPedCompra->SetMaxLength(11);
        edtNumPedCompra->setFixedWidth(110);
        SetNumPedCompra(0);
        spdFindPedido = new TSpeedButton(pedido, QStringLiteral("spdFindPedido"));
        spdFindPedido->setToolTip(QStringLiteral("Clique aqui para pesquisar os Pedidos."));
        QPixmap lupa;
        CarregarImagemDaBarra(24, lupa);
        if (!lupa.isNull())
            spdFindPedido->setIcon(lupa);
        else
            spdFindPedido->SetCaption(QStringLiteral("..."));
        Ligar(spdFindPedido, &QToolButton::clicked, this, &TfrmDlgPreLanNFeEnt::spdFindPedidoClick);
        auto* rotulo = new QLabel(QStringLiteral("No. Pedido"), pedido);
        rotulo->setBuddy(edtNumPedCompra);
        g->addWidget(rotulo, 0, 0);
        g->addWidget(edtNumPedCompra, 1, 0);
        g->addWidget(spdFindPedido, 1, 1);
        g->setColumnStretch(2, 1);
        static_cast<QVBoxLayout*>(tsNFe->layout())->addWidget(pedido);
        static_cast<QVBoxLayout*>(tsNFe->layout())->addStretch(1);
    }
    // Emitente, Destinatário, Totais, Transporte: fields only.
    const auto paginaDeCampos = [this](QWidget* Pagina, std::initializer_list<TCampoTela> Campos) {
        auto* grade = new QGridLayout;
        static_cast<QVBoxLayout*>(Pagina->layout())->addLayout(grade);
        Colocar(Pagina, grade, dsDados, Campos);
        static_cast<QVBoxLayout*>(Pagina->layout())->addStretch(1);
    };
    tsEmitente = NovaPagina("tsEmitente", "&Emitente", "Dados do Emitente");
    paginaDeCampos(tsEmitente, {{"Nome / Razão Social", "emit_xNome", 2},
                                {"CPF/CNPJ", "emit_CNPJ"},
                                {"Inscrição Estadual", "emit_IE"},
                                {"Nome Fantasia", "emit_xFant", 2},
                                {"Endereço", "enderEmit_xLgr", 2},
                                {"Número", "enderEmit_nro"},
                                {"Complemento", "enderEmit_xCpl"},
                                {"Bairro / Distrito", "enderEmit_xBairro"},
                                {"Município", "enderEmit_cMun"},
                                {"", "enderEmit_xMun"},
                                {"UF", "enderEmit_UF"},
                                {"CEP", "enderEmit_CEP"},
                                {"País", "enderEmit_cPais"},
                                {"", "enderEmit_xPais"},
                                {"Fone / Fax", "enderEmit_fone"},
                                {"Código de Regime Tributário", "emit_CRT"}});
    tsDestinatario = NovaPagina("tsDestinatario", "Destinatário", "Dados do Destinatário");
    paginaDeCampos(tsDestinatario, {{"CNPJ", "dest_CNPJ"},
                                    {"Nome / Razão Social", "dest_xNome", 2},
                                    {"Inscrição Estadual", "dest_IE"},
                                    {"Endereço", "enderDest_xLgr", 2},
                                    {"Número", "enderDest_nro"},
                                    {"E-Mail", "dest_email"},
                                    {"Bairro / Distrito", "enderDest_xBairro"},
                                    {"Município", "enderDest_cMun"},
                                    {"", "enderDest_xMun"},
                                    {"UF", "enderDest_UF"},
                                    {"CEP", "enderDest_CEP"},
                                    {"País", "enderDest_cPais"},
                                    {"", "enderDest_xPais"},
                                    {"Fone / Fax", "enderDest_fone"}});
    tsProdutos = NovaPagina("tsProdutos", "Produtos", "Dados dos Produtos");
    CriarGradeItens();
    tsTotais = NovaPagina("tsTotais", "Totais", "Totais ICMS");
    paginaDeCampos(tsTotais, {{"Base ICMS", "vBC"},
                              {"Vr. ICMS", "vICMS"},
                              {"Base ICMS ST", "vBCST"},
                              {"Vr. ICMS ST", "vST"},
                              {"Vr. Total Produto", "vProd"},
                              {"Vr. Frete", "vFrete"},
                              {"Vr. Seguro", "vSeg"},
                              {"Vr. Desconto", "vDesc"},
                              {"Vr. Total II", "vII"},
                              {"Vr. IPI", "vIPI"},
                              {"Vr. PIS", "vPIS"},
                              {"Vr. Cofins", "vCOFINS"},
                              {"Vr. Outras Despesas", "vOutro"},
                              {"Vr. Total Nota", "vNF"},
                              {"Vr. FCP", "vFCP"},
                              {"Vr. FCP ST", "vFCPST"},
                              {"Vr. FCP ST Ret", "vFCPSTRet"}});
    tsTransporte = NovaPagina("tsTransporte", "Transporte", "Dados do Transporte");
    {
        QGridLayout* g = nullptr;
        QGroupBox* transportador = Grupo(tsTransporte, "Transportador", g);
        Colocar(transportador, g, dsDados,
                {{"Modalidade do Frete", "modFrete"},
                 {"CNPJ", "transporta_CNPJ"},
                 {"Razão Social / Nome", "transporta_xNome", 2},
                 {"IE", "transporta_IE"},
                 {"Endereço", "transporta_xEnder"},
                 {"Município", "transporta_xMun"},
                 {"UF", "transporta_UF"}});
        static_cast<QVBoxLayout*>(tsTransporte->layout())->addWidget(transportador);
        QGroupBox* volumes = Grupo(tsTransporte, "Volumes", g);
        Colocar(volumes, g, dsDados,
                {{"Quantidade", "qVol"}, {"Espécie", "esp"}, {"Peso Líquido", "pesoL"}, {"Peso Bruto", "pesoB"}});
        static_cast<QVBoxLayout*>(tsTransporte->layout())->addWidget(volumes);
        static_cast<QVBoxLayout*>(tsTransporte->layout())->addStretch(1);
    }
    tsDuplicatas = NovaPagina("tsDuplicatas", "Duplicatas", "Dados das Duplicatas");
    dbgDuplicatas = new TDBGrid(tsDuplicatas, QStringLiteral("dbgDuplicatas"));
    dbgDuplicatas->SetDataSource(&dsDuplicatas);
    dbgDuplicatas->SetReadOnly(true);
    for (const auto& [campo, titulo] : {std::pair{"nFat", "Nº Fatura"}, std::pair{"nDup", "Número"},
                                        std::pair{"dVenc", "Vencimento"}, std::pair{"vDup", "Valor"}})
        dbgDuplicatas->Columns().Add(QLatin1String(campo), QString::fromUtf8(titulo)).SetWidth(120);
    tsDuplicatas->layout()->addWidget(dbgDuplicatas);
    tsInfAdicional = NovaPagina("tsInfAdicional", "Inf. Adicionais", "Informações Complementares");
    memInfCpl = new QPlainTextEdit(tsInfAdicional);
    memInfCpl->setObjectName(QStringLiteral("memInfCpl"));
    memInfCpl->setReadOnly(true);
    tsInfAdicional->layout()->addWidget(memInfCpl);
    pgcMain->setCurrentWidget(tsNFe);

    auto* linhaChecks = new QHBoxLayout;
    chkIcmsRetidoPorST = new QCheckBox(QString::fromUtf8("ICMS Retido por Substituição Tributária"), Corpo());
    chkIcmsRetidoPorST->setObjectName(QStringLiteral("chkIcmsRetidoPorST"));
    chkIcmsRetidoPorST->setChecked(Config && Config->GetSubstituidoTributario());
    chkManterNCM = new QCheckBox(QString::fromUtf8("Manter NCM's do cadastro do produto"), Corpo());
    chkManterNCM->setObjectName(QStringLiteral("chkManterNCM"));
    chkManterNCM->setChecked(true);
    linhaChecks->addWidget(chkIcmsRetidoPorST);
    linhaChecks->addWidget(chkManterNCM);
    linhaChecks->addStretch(1);
    vertical->addLayout(linhaChecks);
    StatusBar1 = new QStatusBar(Corpo());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    btnOk->setEnabled(false);
    btnAjuda->hide();
    btnCancela->SetCaption(QStringLiteral("Cancelar"));
    // The base's buttons close at once: here both run their checks first.
    btnOk->SetModalResult(mrNone);
    btnCancela->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgPreLanNFeEnt::btnOkClick);
    Ligar(btnCancela, &QPushButton::clicked, this, &TfrmDlgPreLanNFeEnt::btnCancelaClick);
    vertical->addWidget(StatusBar1);

    // The rules ask through this dialog and send the focus back here.
    PreLan.OnPergunta = [](const QString& Texto, const QString& Titulo, int Flags) {
        return Application->MessageBox(Texto, Titulo, Flags);
    };
    LigarCadastrosPreLancamento(PreLan);
    PreLan.OnFocarPedido = [this] { FocarPedido(); };
    PreLan.OnFocarItens = [this] { FocarItens(); };
    // Item rows come only from the file and never go.
    cdsItens.BeforeInsert = [this](TDataSet&) {
        if (!PreLan.Carregando) Abort();
    };
    cdsItens.BeforeDelete = [](TDataSet&) { Abort(); };
    // Codes and references are kept in upper case, codes zero-padded where
    // the company says so (letters there are refused by the conversion).
    cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).OnSetText = [](TField& Campo, const QString& Texto) {
        Campo.SetAsString(TPreLanNFeEnt::FormatarCodigoDigitado(Texto.toUpper()));
    };
    cdsItens.FieldByName(QStringLiteral("AREFERENCIA")).OnSetText = [](TField& Campo, const QString& Texto) {
        Campo.SetAsString(Texto.toUpper());
    };
}

void TfrmDlgPreLanNFeEnt::CriarGradeItens() {
    dbgItems = new TDBGrid(tsProdutos, QStringLiteral("dbgItems"));
    dbgItems->SetDataSource(&dsItens);
    for (const auto& c : fmDlgPreLanNFeEnt_impl::ColunasItens) {
        const QString campo = QLatin1String(c.Campo);
        TColumn& coluna = dbgItems->Columns().Add(campo, *c.Titulo ? QString::fromUtf8(c.Titulo) : campo);
        coluna.SetVisible(!c.Oculta);
        coluna.SetReadOnly(!Editavel(campo));
        coluna.SetWidth(campo == QLatin1String("nItem")                                           ? 35
                        : campo == QLatin1String("ADESCRICAO") || campo == QLatin1String("xProd") ? 220
                        : campo.startsWith(QLatin1String("DESCR_"))                               ? 160
                                                                                                  : 110);
    }
    // Services move no stock: their rows are drawn red.
    dbgItems->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        const QString tipo = cdsItens.FieldByName(QStringLiteral("TIPOPRODUTO")).AsString().trimmed();
        Estilo.Foreground = tipo == u'2' || tipo == u'3' ? QColor(Qt::red) : palette().color(QPalette::WindowText);
    };
    // The first five columns are ours, the rest the supplier's.
    for (int i = 0; i < 5 && i < dbgItems->Columns().Count(); ++i)
        dbgItems->Columns()[i].SetFaixa(QString::fromUtf8("Identificação do produto (Quindora)"));
    tsProdutos->layout()->addWidget(dbgItems);

    popItems = new QMenu(dbgItems);
    popItems->setObjectName(QStringLiteral("popItems"));
    const auto item = [this](const char* Nome, const char* Texto, std::function<void()> Acao) {
        QAction* a = popItems->addAction(QString::fromUtf8(Texto));
        a->setObjectName(QLatin1String(Nome));
        Ligar(a, &QAction::triggered, this, Acao);
        return a;
    };
    item("mnuCarregarProdutos", "Tentar localizar produtos pelo campo CÓDIGO da NFe",
         [this] { PreLan.LocalizarPorCodigoNFe(); });
    item("mnuLocalizarProdutosPeloEAN", "Tentar localizar produtos pelo campo EAN (Código de barras) da NFe",
         [this] { PreLan.LocalizarPorEAN(); });
    item("mnuLocalizarProdutosPorDescricao", "Tentar localizar produtos pela descrição caso tenha referência",
         [this] { PreLan.LocalizarPorDescricao(); });
    popItems->addSeparator();
    actLimparAssociacao = item("actLimparAssociacao", "Limpar associação ", [this] { PreLan.LimparAssociacao(); });
    actLimparAssociacao->setShortcut(QKeySequence(Qt::Key_Delete));
    actLimparAssociacao->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    dbgItems->addAction(actLimparAssociacao);
    item("mnuLimparTodasAssociacao", "Limpar todas as associações", [this] { PreLan.LimparTodasAssociacoes(); });
    dbgItems->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(dbgItems, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& P) { popItems->popup(dbgItems->viewport()->mapToGlobal(P)); });

    auto* linha = new QHBoxLayout;
    auto* ajuda = new QLabel(
        QString::fromUtf8("Aqui os itens da nota do fornecedor são associados aos produtos correspondentes do "
                          "QUINDORA; os itens ainda não cadastrados podem ser cadastrados rapidamente pelo botão ao "
                          "lado antes da importação.\nF3 na coluna do produto pesquisa um produto já cadastrado "
                          "(\"Produto QD\").\nDel desliga o código do QUINDORA do código da NF-e."),
        tsProdutos);
    ajuda->setObjectName(QStringLiteral("lblAjudaItens"));
    ajuda->setWordWrap(true);
    btnCadastrarProdutos = new TztButton(tsProdutos, QStringLiteral("btnCadastrarProdutos"));
    btnCadastrarProdutos->SetCaption(QStringLiteral("Cadastrar &Produtos"));
    Ligar(btnCadastrarProdutos, &QPushButton::clicked, this, &TfrmDlgPreLanNFeEnt::btnCadastrarProdutosClick);
    linha->addWidget(ajuda, 1);
    linha->addWidget(btnCadastrarProdutos);
    static_cast<QVBoxLayout*>(tsProdutos->layout())->addLayout(linha);
}

int TfrmDlgPreLanNFeEnt::NumPedCompra() const {
    return edtNumPedCompra->Text().trimmed().isEmpty() ? 0 : int(edtNumPedCompra->AsInteger());
}

void TfrmDlgPreLanNFeEnt::SetNumPedCompra(int Numero) {
    edtNumPedCompra->SetText(QStringLiteral("%1").arg(Numero, 11, 10, QLatin1Char('0')));
}

void TfrmDlgPreLanNFeEnt::MostrarDocumentoEmitente() {
    const QString cnpj = cdsDados.FieldByName(QStringLiteral("emit_CNPJ")).AsString().trimmed();
    edtDocEmitente->setText(cnpj.isEmpty() ? cdsDados.FieldByName(QStringLiteral("emit_CPF")).AsString() : cnpj);
    memInfCpl->setPlainText(cdsDados.FieldByName(QStringLiteral("infCpl")).AsString());
}

void TfrmDlgPreLanNFeEnt::FocarPedido() {
    pgcMain->setCurrentWidget(tsNFe);
    edtNumPedCompra->setFocus();
}

void TfrmDlgPreLanNFeEnt::FocarItens() {
    pgcMain->setCurrentWidget(tsProdutos);
    dbgItems->setFocus();
}

void TfrmDlgPreLanNFeEnt::spdFindArquivoXMLClick() {
    const QString arquivo = TServicos::Arquivos().AbrirArquivo(QStringLiteral("Arquivo XML"), QString(),
                                                               QStringLiteral("Arquivo XML (*.xml)"));
    if (arquivo.isEmpty()) return;
    edtArquivoXML->setText(arquivo);
    // Whatever the outcome, OK waits for this reading to go to its end.
    btnOk->setEnabled(false);
    bool lido = false;
    TCursorGuard ampulheta(crHourGlass);
    TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Aguarde, carregando XML..."));
    const auto fechar = qScopeGuard([&] {
        FecharStatus(status);
        MostrarDocumentoEmitente();
        btnOk->setEnabled(lido);
    });
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("O arquivo não foi localizado."));
    TPreLanNFeEnt::VerificarArquivoNFe(f.readAll(), GetLocalConfig().GetPastaSchemasNFe());
    PreLan.CarregarXML(arquivo);
    lido = PreLan.Lido();
}

void TfrmDlgPreLanNFeEnt::spdFindPedidoClick() {
    int numero = 0;
    if (TfrmDlgPesquisaPedidoCompra::Pesquisar(numero)) SetNumPedCompra(numero);
}

void TfrmDlgPreLanNFeEnt::btnOkClick() {
    if (!btnOk->isEnabled()) return;
    cdsItens.CheckBrowseMode();
    int numero = NumPedCompra();
    const auto devolver = qScopeGuard([&] {
        if (numero != NumPedCompra()) SetNumPedCompra(numero);
    });
    PreLan.ValidarConfirmacao(numero);
    SetModalResult(mrOk);
}

void TfrmDlgPreLanNFeEnt::btnCancelaClick() {
    if (Application->MessageBox(QStringLiteral("Tem certeza que quer cancelar?"), QStringLiteral("Cancelar"),
                                MB_YESNO | MB_ICONQUESTION) == IDYES)
        SetModalResult(mrCancel);
}

void TfrmDlgPreLanNFeEnt::btnCadastrarProdutosClick() { PreLan.CadastrarProdutos(); }

void TfrmDlgPreLanNFeEnt::FormKeyDown(Word& Key, TShiftState Shift) {
    const bool naGrade = dbgItems->hasFocus() || dbgItems->isAncestorOf(QApplication::focusWidget());
    if (!naGrade) TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
    if (Key != VK_F3 || Shift != TShiftState()) return;
    if (naGrade) {
        TColumn* coluna = dbgItems->SelectedField();
        if (!coluna || !ColunaDeProduto(coluna->FieldName())) return;
        Key = 0;
        IBundlePtr dados;
        if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 7)) return;
        if (cdsItens.State() != dsEdit && cdsItens.State() != dsInsert) cdsItens.Edit();
        cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(dados->GetString(QStringLiteral("codigo")));
    } else if (QApplication::focusWidget() == edtNumPedCompra) {
        Key = 0;
        spdFindPedidoClick();
    }
}

bool TfrmDlgPreLanNFeEnt::Executar(bool ValidarPedidoCompra, const std::function<void(TfrmDlgPreLanNFeEnt&)>& Ler) {
    TFormPtr<TfrmDlgPreLanNFeEnt> dlg(TForm::Create<TfrmDlgPreLanNFeEnt>());
    dlg->ValidarPedidoCompra = ValidarPedidoCompra;
    if (dlg->ShowModal() != mrOk) return false;
    if (Ler) Ler(*dlg);
    return true;
}
