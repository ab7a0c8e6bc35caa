#include "fmDlgExportadorACFiscal.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <fmDlgSelecionarPasta.h>
#include <fmDlgVisualizaRelatorio.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uEmpresaAtual.h>
#include <uExecutorExportacaoACFiscal.h>
#include <ztButton.h>
#include <ztFunc.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>

namespace fmDlgExportadorACFiscal_impl {

const int LarguraInfo = 440;
const char* const Layout = "111";
const char* const ArquivoPadrao = "QuindoraToFortes.fs";

QCheckBox* NovaCaixa(QWidget* Pai, const char* Nome, const char* Texto) {
    auto* c = new QCheckBox(QString::fromUtf8(Texto), Pai);
    c->setObjectName(QLatin1String(Nome));
    return c;
}

TztEdit* NovoEdit(QWidget* Pai, const char* Nome, int Maximo = 0, const char* Dica = nullptr) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    if (Maximo > 0) e->SetMaxLength(Maximo);
    if (Dica) e->setToolTip(QString::fromUtf8(Dica));
    return e;
}

QRadioButton* NovoRadio(QWidget* Pai, const char* Nome, const char* Texto) {
    auto* r = new QRadioButton(QString::fromUtf8(Texto), Pai);
    r->setObjectName(QLatin1String(Nome));
    return r;
}

// A labelled field: the label above its edit, as the maker's labelled edits show it.
QWidget* Rotulado(QWidget* Pai, const char* Rotulo, QWidget* Campo) {
    auto* w = new QWidget(Pai);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addWidget(new QLabel(QString::fromUtf8(Rotulo), w));
    v->addWidget(Campo);
    return w;
}

const char* const ItensCSTIPI[] = {
    "  Em Branco (não recomendável, pois essa informação é necessária para o SPED Fiscal)",
    "00 Entrada com recuperação de crédito",
    "01 Entrada tributada com alíquota zero",
    "02 Entradas Isentas",
    "03 Entrada Não-Incidência",
    "04 Entrada Imune",
    "05 Entrada com Suspensão",
    "49 Outras Entradas",
    "50 Saídas Tributada",
    "51 Saídas Tributada com Alíquota Zero",
    "52 Saídas Isentas",
    "53 Saídas Não-Tributadas",
    "54 Saídas Imune",
    "55 Saídas com Suspensão",
    "99 Outras Saídas",
};

const char* const ItensMotivo[] = {
    "01 - No final do período",
    "02 - Na mudança de forma de tributação da mercadoria (ICMS)",
    "03 - Na solicitação da baixa cadastral, paralisação temporária e outras situações",
    "04 - Na alteração de regime de pagamento - condição do contribuinte",
    "05 - Por determinação dos fiscos",
};

QString LerTexto(const QString& Nome) {
    QVariant v;
    try {
        if (!TConfig::LerRegistro(TfrmDlgExportadorACFiscal::ChaveRegistro(), Nome, 5, v)) return QString();
    } catch (const Exception&) {
        return QString();
    }
    return v.toString();
}

void GravarTexto(const QString& Nome, const QString& Valor) {
    TConfig::GravarRegistro(TfrmDlgExportadorACFiscal::ChaveRegistro(), Nome, 5, Valor);
}

QString Pasta(const QString& Texto) {
    QString p = Texto.trimmed();
    while (p.size() > 1 && (p.endsWith(u'/') || p.endsWith(u'\\'))) p.chop(1);
    return p;
}

}  // namespace fmDlgExportadorACFiscal_impl

using namespace fmDlgExportadorACFiscal_impl;

QString TfrmDlgExportadorACFiscal::ChaveRegistro() {
    return QStringLiteral("Software\\Balvenforge\\Quindora\\Config\\ExportadorFortes");
}

TfrmDlgExportadorACFiscal::TfrmDlgExportadorACFiscal(QWidget* Owner) : TfrmDlgGeneric(Owner) {
    CriarComponentes();
    CarregarInventarios();
    LerConfiguracoes();
}

TfrmDlgExportadorACFiscal::~TfrmDlgExportadorACFiscal() {
    // A store that cannot be written must not take the closing down with it.
    try {
        GravarConfiguracoes();
    } catch (const std::exception&) {
    }
}

void TfrmDlgExportadorACFiscal::Exibir() {
    TFormPtr<TfrmDlgExportadorACFiscal> f(TForm::Create<TfrmDlgExportadorACFiscal>());
    f->ShowModal();
}

QList<QCheckBox*> TfrmDlgExportadorACFiscal::Caixas() const {
    return {chkParticipantes,      chkNotas,
            chkCupons,             chkExportarNFE,
            chkConhecimentos,      chkImpInventario,
            chkProdutos,           chkUsarCodFortes,
            chkLucroRealOuPresumido, chkInformaItensDocumentos,
            chkInformaPisCofins,   chkAliquotaEspecificaPisCofins};
}

void TfrmDlgExportadorACFiscal::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgExportadorACFiscal"));
    SetCaption(QStringLiteral("Exportador para Fortes AC Fiscal"));
    SetKeyPreview(true);

    lblTitulo = new QLabel(QStringLiteral("Exportador - Fortes AC Fiscal - Leiaute: ") + QLatin1String(Layout), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    lblTitulo->setStyleSheet(QStringLiteral("background-color: #1f4e79; color: white; font-weight: bold; "
                                            "font-size: 14pt; padding: 6px;"));

    edtDiretorioSaida = NovoEdit(this, "edtDiretorioSaida");
    btnPasta = new TztButton(this, QStringLiteral("btnPasta"));
    btnPasta->SetCaption(QStringLiteral("..."));
    btnPasta->setFixedWidth(32);
    edtArqSaida = NovoEdit(this, "edtArqSaida", 255);
    edtEmpresa = NovoEdit(this, "edtEmpresa", 15, "Código ou Nome da Empresa no Fortes AC Fiscal");
    edtComentario = NovoEdit(this, "edtComentario", 40);
    edtEstabelecimento = NovoEdit(this, "edtEstabelecimento", 4, "Estabelecimento no Fortes AC Fiscal");

    // Documents.
    auto* documentos = new QGroupBox(QStringLiteral("Documentos"), this);
    documentos->setObjectName(QStringLiteral("grpDocumentos"));
    fmePeriodo = new TfmePeriodo(documentos);
    fmePeriodo->setObjectName(QStringLiteral("fmePeriodo"));
    const TDateTime hoje = Date();
    fmePeriodo->SetDataInicial(QVariant::fromValue(hoje));
    fmePeriodo->SetDataFinal(QVariant::fromValue(StartOfTheDay(EndOfTheMonth(hoje))));
    chkCupons = NovaCaixa(documentos, "chkCupons", "Exportar Cupons Fiscais");
    chkNotas = NovaCaixa(documentos, "chkNotas", "Exportar Notas Fiscais");
    chkParticipantes = NovaCaixa(documentos, "chkParticipantes", "Exportar Participantes");
    chkExportarNFE = NovaCaixa(documentos, "chkExportarNFE", "Exportar NF-e");
    chkConhecimentos = NovaCaixa(documentos, "chkConhecimentos", "Exportar Conhecimento de Transporte");
    auto* tipo = new QGroupBox(QString::fromUtf8("Tipo de Operação"), documentos);
    tipo->setObjectName(QStringLiteral("rgpTipoNotas"));
    rbEntrada = NovoRadio(tipo, "rbEntrada", "Entrada");
    rbSaida = NovoRadio(tipo, "rbSaida", "Saída");
    rbEntrada->setChecked(true);
    auto* tipoLinha = new QHBoxLayout(tipo);
    tipoLinha->addWidget(rbEntrada);
    tipoLinha->addWidget(rbSaida);
    edtCFOP_NFS_Ent = NovoEdit(documentos, "edtCFOP_NFS_Ent", 4, "CFOP para notas de entrada que tenham serviço");
    edtCFOP_NFS_Sai = NovoEdit(documentos, "edtCFOP_NFS_Sai", 4, "CFOP para notas de saída que tenham serviço");
    edtCodServico = NovoEdit(documentos, "edtCodServico", 6);
    edtCodAtividade = NovoEdit(documentos, "edtCodAtividade", 9, "Código de Atividade do Serviço");
    edtNumEcf = NovoEdit(documentos, "edtNumEcf");
    auto* gd = new QGridLayout(documentos);
    gd->addWidget(fmePeriodo, 0, 0, 1, 4);
    gd->addWidget(chkNotas, 1, 0);
    gd->addWidget(chkExportarNFE, 1, 1);
    gd->addWidget(chkCupons, 1, 2);
    gd->addWidget(chkParticipantes, 2, 0);
    gd->addWidget(chkConhecimentos, 2, 1, 1, 2);
    gd->addWidget(tipo, 3, 0, 2, 1);
    gd->addWidget(Rotulado(documentos, "CFOP NFS Entrada", edtCFOP_NFS_Ent), 3, 1);
    gd->addWidget(Rotulado(documentos, "CFOP NFS Saída", edtCFOP_NFS_Sai), 3, 2);
    gd->addWidget(Rotulado(documentos, "Num ECF:", edtNumEcf), 3, 3);
    gd->addWidget(Rotulado(documentos, "Código do Serviço", edtCodServico), 4, 1);
    gd->addWidget(Rotulado(documentos, "Código de Atividade", edtCodAtividade), 4, 2);

    // Inventory.
    auto* inventario = new QGroupBox(QString::fromUtf8("Inventário"), this);
    inventario->setObjectName(QStringLiteral("grpInventario"));
    chkImpInventario = NovaCaixa(inventario, "chkImpInventario", "Exp Inventário");
    edtDataBaseInventario = NovoEdit(inventario, "edtDataBaseInventario");
    edtDataBaseInventario->SetEditStyle(esDateTime);
    cboInventario = new QComboBox(inventario);
    cboInventario->setObjectName(QStringLiteral("dlcbSetor"));
    auto* preco = new QGroupBox(QString::fromUtf8("Preço Inventário"), inventario);
    preco->setObjectName(QStringLiteral("rgpPreco"));
    rbCompra = NovoRadio(preco, "rbCompra", "Compra");
    rbVenda = NovoRadio(preco, "rbVenda", "Venda");
    rbCusto = NovoRadio(preco, "rbCusto", "Custo");
    rbCompra->setChecked(true);
    auto* precoLinha = new QHBoxLayout(preco);
    for (QRadioButton* r : {rbCompra, rbVenda, rbCusto}) precoLinha->addWidget(r);
    cbxMotivoInventario = new QComboBox(inventario);
    cbxMotivoInventario->setObjectName(QStringLiteral("cbxMotivoInventario"));
    for (const char* m : ItensMotivo) cbxMotivoInventario->addItem(QString::fromUtf8(m));
    cbxMotivoInventario->setCurrentIndex(-1);
    cbxMotivoInventario->setMaxVisibleItems(5);
    auto* gi = new QGridLayout(inventario);
    gi->addWidget(chkImpInventario, 0, 0);
    gi->addWidget(Rotulado(inventario, "Inventário", cboInventario), 0, 1, 1, 2);
    gi->addWidget(Rotulado(inventario, "Data Base Inventário", edtDataBaseInventario), 1, 0);
    gi->addWidget(preco, 1, 1);
    gi->addWidget(Rotulado(inventario, "Motivo do Inventário:", cbxMotivoInventario), 1, 2);
    gi->setColumnStretch(2, 1);

    // Products and the establishment.
    auto* produtos = new QGroupBox(QStringLiteral("Produtos e estabelecimento"), this);
    produtos->setObjectName(QStringLiteral("grpProdutos"));
    chkProdutos = NovaCaixa(produtos, "chkProdutos", "Exportar Produtos");
    chkUsarCodFortes = NovaCaixa(produtos, "chkUsarCodFortes", "Usar Código Alternativo");
    edtGrupo = NovoEdit(produtos, "edtGrupo", 3);
    edtGeneroProdutos = NovoEdit(produtos, "edtGeneroProdutos", 2);
    cboCSTIPI = new QComboBox(produtos);
    cboCSTIPI->setObjectName(QStringLiteral("cboCSTIPI"));
    cboCSTIPI->setToolTip(QString::fromUtf8("Código padrão do CST IPI a ser sugerido na importação de Notas Fiscais "
                                            "Eletrônicas de Entrada de Terceiros, aos itens referentes as entradas"));
    for (const char* c : ItensCSTIPI) cboCSTIPI->addItem(QString::fromUtf8(c));
    cboCSTIPI->setCurrentIndex(-1);
    cboCSTIPI->setMaxVisibleItems(10);
    cboCSTIPI->setMinimumContentsLength(28);
    cboCSTIPI->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    chkLucroRealOuPresumido = NovaCaixa(produtos, "chkLucroRealOuPresumido",
                                        "Estabelecimento Trabalha com Regime de Tributação Lucro Real ou Presumido");
    chkInformaItensDocumentos =
        NovaCaixa(produtos, "chkInformaItensDocumentos", "Estabelecimento Informa Itens dos Documentos");
    chkInformaPisCofins = NovaCaixa(produtos, "chkInformaPisCofins", "Estabelecimento Informa PIS/COFINS");
    chkAliquotaEspecificaPisCofins = NovaCaixa(produtos, "chkAliquotaEspecificaPisCofins",
                                               "Estabelecimento Possui Alíquota Específica do PIS/COFINS");
    auto* gp = new QGridLayout(produtos);
    gp->addWidget(chkProdutos, 0, 0);
    gp->addWidget(chkUsarCodFortes, 0, 1);
    gp->addWidget(Rotulado(produtos, "Grupo no Fortes AC", edtGrupo), 1, 0);
    gp->addWidget(Rotulado(produtos, "Gênero no Fortes AC", edtGeneroProdutos), 1, 1);
    gp->addWidget(Rotulado(produtos, "CST IPI", cboCSTIPI), 1, 2);
    gp->addWidget(chkLucroRealOuPresumido, 2, 0, 1, 3);
    gp->addWidget(chkInformaItensDocumentos, 3, 0, 1, 2);
    gp->addWidget(chkInformaPisCofins, 3, 2);
    gp->addWidget(chkAliquotaEspecificaPisCofins, 4, 0, 1, 3);

    btnExportar = new TztButton(this, QStringLiteral("btnExportar"));
    btnExportar->SetCaption(QStringLiteral("Exportar (F5)"));
    btnExportar->SetDefault(true);
    btnExportar->setMinimumWidth(120);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("StatusBar1"));
    lblStatus->setFrameShape(QFrame::StyledPanel);
    lblStatus->setMinimumWidth(200);

    pnlInfo = new QWidget(this);
    pnlInfo->setObjectName(QStringLiteral("pnlInfo"));
    mmoInfo = new QPlainTextEdit(pnlInfo);
    mmoInfo->setObjectName(QStringLiteral("mmoInfo"));
    mmoInfo->setReadOnly(true);
    mmoInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    btnSalvarInfo = new TztButton(pnlInfo, QStringLiteral("btnSalvarInfo"));
    btnSalvarInfo->SetCaption(QStringLiteral("Salvar..."));
    btnSalvarInfo->setToolTip(QStringLiteral("Salvar log em arquivo..."));
    auto* vi = new QVBoxLayout(pnlInfo);
    vi->setContentsMargins(0, 0, 0, 0);
    auto* li = new QHBoxLayout;
    auto* rotulo = new QLabel(QString::fromUtf8("Prováveis mensagens que apareceram na Importação no AC Fiscal:"), pnlInfo);
    rotulo->setWordWrap(true);
    li->addWidget(rotulo, 1);
    li->addWidget(btnSalvarInfo);
    vi->addLayout(li);
    vi->addWidget(mmoInfo, 1);
    pnlInfo->setFixedWidth(LarguraInfo);
    pnlInfo->hide();

    auto* pasta = new QHBoxLayout;
    pasta->setSpacing(2);
    pasta->addWidget(edtDiretorioSaida, 1);
    pasta->addWidget(btnPasta);
    auto* pastaW = new QWidget(this);
    auto* pastaV = new QVBoxLayout(pastaW);
    pastaV->setContentsMargins(0, 0, 0, 0);
    pastaV->setSpacing(2);
    pastaV->addWidget(new QLabel(QString::fromUtf8("Diretório de Exportação (Exemplo: C:\\temp)"), pastaW));
    pastaV->addLayout(pasta);
    auto* topo = new QGridLayout;
    topo->addWidget(pastaW, 0, 0, 1, 2);
    topo->addWidget(Rotulado(this, "Arquivo de Exportação (Exemplo: arq.fs)", edtArqSaida), 0, 2, 1, 2);
    topo->addWidget(Rotulado(this, "Empresa", edtEmpresa), 1, 0);
    topo->addWidget(Rotulado(this, "Comentário", edtComentario), 1, 1, 1, 2);
    topo->addWidget(Rotulado(this, "Estabelecimento", edtEstabelecimento), 1, 3);
    topo->setColumnStretch(1, 1);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(lblStatus, 1);
    rodape->addWidget(btnExportar);

    // The messages of a run open beside the entries, so the dialog stays within a 768-line screen.
    auto* entradas = new QWidget(this);
    entradas->setObjectName(QStringLiteral("pnlEntradas"));
    entradas->setFixedWidth(850);
    auto* v = new QVBoxLayout(entradas);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(lblTitulo);
    v->addLayout(topo);
    v->addWidget(documentos);
    v->addWidget(inventario);
    v->addWidget(produtos);
    v->addLayout(rodape);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(10, 8, 10, 8);
    h->addWidget(entradas);
    h->addWidget(pnlInfo);
    h->setSizeConstraint(QLayout::SetFixedSize);

    Ligar(btnExportar, &QPushButton::clicked, this, &TfrmDlgExportadorACFiscal::btnExportarClick);
    Ligar(btnPasta, &QPushButton::clicked, this, &TfrmDlgExportadorACFiscal::btnPastaClick);
    Ligar(btnSalvarInfo, &QPushButton::clicked, this, &TfrmDlgExportadorACFiscal::btnSalvarInfoClick);
    Ligar(edtArqSaida, &TztCustomEdit::Enter, this, &TfrmDlgExportadorACFiscal::edtArqSaidaEnter);
    if (auto* fim = fmePeriodo->findChild<TztEdit*>(QStringLiteral("edtDataFin")))
        Ligar(fim, &TztCustomEdit::Enter, this, &TfrmDlgExportadorACFiscal::edtFinEnter);
    Ligar(chkProdutos, &QCheckBox::clicked, this, &TfrmDlgExportadorACFiscal::chkProdutosClick);
    Ligar(chkParticipantes, &QCheckBox::clicked, this, &TfrmDlgExportadorACFiscal::chkParticipantesClick);
    Ligar(chkImpInventario, &QCheckBox::clicked, this, &TfrmDlgExportadorACFiscal::chkImpInventarioClick);
    for (QCheckBox* c : {chkCupons, chkNotas, chkConhecimentos, chkExportarNFE})
        Ligar(c, &QCheckBox::clicked, this, [this, c] { chkDocumentoClick(c); });
}

void TfrmDlgExportadorACFiscal::CarregarInventarios() {
    if (!ConsultaFactory) return;
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select id, cast(data as date) data, descricao from inventarios where "
                                       "acodempresa = :empresa order by data desc, id"));
    q->ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q->Open();
    const TDateTime fimAnoPassado = EncodeDate(YearOf(Date()) - 1, 12, 31);
    int escolhido = -1;
    for (; !q->Eof(); q->Next()) {
        const TDateTime data = q->FieldByName(QStringLiteral("data")).AsDateTime();
        cboInventario->addItem(FormatDateTime(QStringLiteral("dd/mm/yyyy"), data) + QStringLiteral(" - ") +
                                   q->FieldByName(QStringLiteral("descricao")).AsString(),
                               q->FieldByName(QStringLiteral("id")).AsInteger());
        if (DateOf(data) == fimAnoPassado && escolhido < 0) escolhido = cboInventario->count() - 1;
    }
    // Only last year's closing inventory is offered; any other is the user's choice.
    cboInventario->setCurrentIndex(escolhido);
}

void TfrmDlgExportadorACFiscal::LerConfiguracoes() {
    edtDiretorioSaida->SetText(Pasta(PastaAplicacao()));
    edtArqSaida->SetText(QLatin1String(ArquivoPadrao));
    // Informing PIS/COFINS follows the company's regime until the user chooses.
    QString crt;
    if (ConsultaFactory) {
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select crt from cademp where acodemp = :empresa"));
        q->ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
        q->Open();
        if (!q->IsEmpty()) crt = q->Fields()[0].AsString().trimmed();
    }
    chkInformaPisCofins->setChecked(crt != u"1");

    const struct {
        const char* Nome;
        TztEdit* TfrmDlgExportadorACFiscal::*Edit;
    } textos[] = {{"Empresa", &TfrmDlgExportadorACFiscal::edtEmpresa},
                  {"Estabelecimento", &TfrmDlgExportadorACFiscal::edtEstabelecimento},
                  {"Comentario", &TfrmDlgExportadorACFiscal::edtComentario},
                  {"GrupoFortes", &TfrmDlgExportadorACFiscal::edtGrupo},
                  {"GeneroProdutos", &TfrmDlgExportadorACFiscal::edtGeneroProdutos},
                  {"DataBaseInventario", &TfrmDlgExportadorACFiscal::edtDataBaseInventario},
                  {"CFOP_NFS_E", &TfrmDlgExportadorACFiscal::edtCFOP_NFS_Ent},
                  {"CFOP_NFS_S", &TfrmDlgExportadorACFiscal::edtCFOP_NFS_Sai},
                  {"CodigoServico", &TfrmDlgExportadorACFiscal::edtCodServico},
                  {"CodigoAtividade", &TfrmDlgExportadorACFiscal::edtCodAtividade}};
    for (const auto& t : textos) (this->*t.Edit)->SetText(LerTexto(QLatin1String(t.Nome)));
    for (const char* nome : {"DataIni", "DataFin"}) {
        const QString valor = LerTexto(QLatin1String(nome));
        TDateTime d;
        if (valor.isEmpty() || !TryStrToDate(valor, d)) continue;
        if (*nome == 'D' && nome[4] == 'I')
            fmePeriodo->SetDataInicial(QVariant::fromValue(d));
        else
            fmePeriodo->SetDataFinal(QVariant::fromValue(d));
    }
    const QString diretorio = LerTexto(QStringLiteral("Diretorio"));
    if (!diretorio.isEmpty()) edtDiretorioSaida->SetText(diretorio);
    const QString cst = LerTexto(QStringLiteral("CSTIPI"));
    cboCSTIPI->setCurrentIndex(cst.isEmpty() ? -1 : cst.toInt());
    (LerTexto(QStringLiteral("TipoNotas")).toInt() == 1 ? rbSaida : rbEntrada)->setChecked(true);
    const int preco = LerTexto(QStringLiteral("PrecoInventario")).toInt();
    (preco == 2 ? rbCusto : preco == 1 ? rbVenda : rbCompra)->setChecked(true);
    const QString arquivo = LerTexto(QStringLiteral("NomeArq"));
    edtArqSaida->SetText(arquivo.isEmpty() ? QLatin1String(ArquivoPadrao) : arquivo);
    const QString marcados = LerTexto(QStringLiteral("FiltrosMarcados"));
    if (!marcados.isEmpty()) {
        const QStringList nomes = marcados.split(QStringLiteral(", "), Qt::SkipEmptyParts);
        for (QCheckBox* c : Caixas()) c->setChecked(nomes.contains(c->text()));
    }
    // The fields follow the boxes; then the rule of each checked box runs as its click would.
    AtualizarHabilitados();
    if (chkProdutos->isChecked()) chkProdutosClick();
    if (chkParticipantes->isChecked()) chkParticipantesClick();
    for (QCheckBox* c : {chkNotas, chkCupons, chkConhecimentos, chkExportarNFE})
        if (c->isChecked()) chkDocumentoClick(c);
    if (chkImpInventario->isChecked()) chkImpInventarioClick();
}

bool TfrmDlgExportadorACFiscal::Documentos() const {
    return chkNotas->isChecked() || chkCupons->isChecked() || chkExportarNFE->isChecked() ||
           chkConhecimentos->isChecked();
}

bool TfrmDlgExportadorACFiscal::PedeEstabelecimento() const {
    return chkNotas->isChecked() || chkCupons->isChecked() || chkConhecimentos->isChecked() ||
           chkImpInventario->isChecked();
}

void TfrmDlgExportadorACFiscal::HabilitarNotas() {
    for (QWidget* w : std::initializer_list<QWidget*>{edtCFOP_NFS_Ent, edtCFOP_NFS_Sai, rbEntrada, rbSaida,
                                                      chkExportarNFE})
        w->setEnabled(chkNotas->isChecked());
}

void TfrmDlgExportadorACFiscal::HabilitarInventario() {
    for (QWidget* w : std::initializer_list<QWidget*>{cboInventario, edtDataBaseInventario, rbCompra, rbVenda,
                                                      rbCusto, cbxMotivoInventario})
        w->setEnabled(chkImpInventario->isChecked());
}

void TfrmDlgExportadorACFiscal::HabilitarProdutos() {
    for (QWidget* w : std::initializer_list<QWidget*>{edtGrupo, edtGeneroProdutos, cboCSTIPI})
        w->setEnabled(chkProdutos->isChecked());
}

void TfrmDlgExportadorACFiscal::ProdutosPelasSecoes() {
    chkProdutos->setChecked(chkNotas->isChecked() || chkCupons->isChecked() || chkImpInventario->isChecked());
    chkProdutosClick();
}

void TfrmDlgExportadorACFiscal::AtualizarHabilitados() {
    fmePeriodo->setEnabled(Documentos());
    edtEstabelecimento->setEnabled(PedeEstabelecimento());
    HabilitarNotas();
    HabilitarInventario();
    HabilitarProdutos();
}

void TfrmDlgExportadorACFiscal::GravarConfiguracoes() {
    QString marcados;
    for (QCheckBox* c : Caixas())
        if (c->isChecked()) marcados += c->text() + QStringLiteral(", ");
    GravarTexto(QStringLiteral("FiltrosMarcados"), marcados);
    GravarTexto(QStringLiteral("Empresa"), edtEmpresa->Text());
    GravarTexto(QStringLiteral("Comentario"), edtComentario->Text());
    GravarTexto(QStringLiteral("Estabelecimento"), edtEstabelecimento->Text());
    GravarTexto(QStringLiteral("GrupoFortes"), edtGrupo->Text());
    GravarTexto(QStringLiteral("GeneroProdutos"), edtGeneroProdutos->Text());
    GravarTexto(QStringLiteral("DataBaseInventario"), edtDataBaseInventario->Text());
    const auto data = [](const QVariant& v) {
        return VarIsNull(v) || !v.isValid() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), VarToDateTime(v));
    };
    GravarTexto(QStringLiteral("DataIni"), data(fmePeriodo->GetDataInicial()));
    GravarTexto(QStringLiteral("DataFin"), data(fmePeriodo->GetDataFinal()));
    GravarTexto(QStringLiteral("CFOP_NFS_E"), edtCFOP_NFS_Ent->Text());
    GravarTexto(QStringLiteral("CFOP_NFS_S"), edtCFOP_NFS_Sai->Text());
    GravarTexto(QStringLiteral("CodigoServico"), edtCodServico->Text());
    GravarTexto(QStringLiteral("CodigoAtividade"), edtCodAtividade->Text());
    GravarTexto(QStringLiteral("CSTIPI"), QString::number(cboCSTIPI->currentIndex()));
    GravarTexto(QStringLiteral("TipoNotas"), rbSaida->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    GravarTexto(QStringLiteral("PrecoInventario"),
                QString::number(rbCusto->isChecked() ? 2 : rbVenda->isChecked() ? 1 : 0));
    GravarTexto(QStringLiteral("NomeArq"), edtArqSaida->Text());
    GravarTexto(QStringLiteral("Diretorio"), edtDiretorioSaida->Text());
}

void TfrmDlgExportadorACFiscal::chkProdutosClick() {
    HabilitarProdutos();
    if (!chkProdutos->isChecked())
        for (QCheckBox* c : {chkNotas, chkCupons, chkImpInventario}) c->setChecked(false);
}

void TfrmDlgExportadorACFiscal::chkParticipantesClick() {
    if (!chkParticipantes->isChecked())
        for (QCheckBox* c : {chkNotas, chkConhecimentos, chkImpInventario}) c->setChecked(false);
}

void TfrmDlgExportadorACFiscal::chkDocumentoClick(QCheckBox* Clicada) {
    if (chkConhecimentos->isChecked()) rbEntrada->setChecked(true);
    if (Clicada && Clicada->isChecked()) {
        if (Clicada == chkCupons)
            for (QCheckBox* c : {chkNotas, chkConhecimentos, chkImpInventario}) c->setChecked(false);
        else if (Clicada == chkNotas)
            for (QCheckBox* c : {chkCupons, chkConhecimentos, chkImpInventario}) c->setChecked(false);
        else if (Clicada == chkConhecimentos)
            for (QCheckBox* c : {chkNotas, chkCupons, chkImpInventario}) c->setChecked(false);
    }
    fmePeriodo->setEnabled(Documentos());
    edtEstabelecimento->setEnabled(PedeEstabelecimento());
    ProdutosPelasSecoes();
    HabilitarNotas();
}

void TfrmDlgExportadorACFiscal::chkImpInventarioClick() {
    HabilitarInventario();
    if (chkImpInventario->isChecked())
        for (QCheckBox* c : {chkNotas, chkCupons, chkConhecimentos}) c->setChecked(false);
    edtEstabelecimento->setEnabled(PedeEstabelecimento());
    ProdutosPelasSecoes();
}

void TfrmDlgExportadorACFiscal::btnPastaClick() {
    QScopedPointer<TfrmDlgSelecionarPasta> f(TForm::Create<TfrmDlgSelecionarPasta>());
    f->chkExportarFortes->hide();
    const QString atual = edtDiretorioSaida->Text().trimmed();
    f->SetPasta(!atual.isEmpty() && QDir(atual).exists() ? atual : PastaAplicacao());
    if (f->ShowModal() == mrOk) edtDiretorioSaida->SetText(Pasta(f->Pasta()));
}

void TfrmDlgExportadorACFiscal::btnSalvarInfoClick() {
    const QString arquivo = TServicos::Arquivos().SalvarArquivo(QStringLiteral("Salvar log"), QString(),
                                                               QStringLiteral("Arquivo texto *.txt (*.txt)"));
    if (arquivo.isEmpty()) return;
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        throw EInOutError(Format(QString::fromUtf8("Não foi possível gravar o arquivo %s."), {arquivo}));
    f.write(mmoInfo->toPlainText().toUtf8());
}

void TfrmDlgExportadorACFiscal::edtFinEnter() {
    const QVariant inicio = fmePeriodo->GetDataInicial();
    if (VarIsNull(inicio) || !inicio.isValid()) return;
    fmePeriodo->SetDataFinal(QVariant::fromValue(StartOfTheDay(EndOfTheMonth(VarToDateTime(inicio)))));
}

void TfrmDlgExportadorACFiscal::edtArqSaidaEnter() {
    edtArqSaida->setSelection(0, std::max(0, int(edtArqSaida->Text().size()) - 3));
}

void TfrmDlgExportadorACFiscal::Status(const QString& Texto) {
    lblStatus->setText(Texto);
    if (Application) Application->ProcessMessages();
}

QString TfrmDlgExportadorACFiscal::Validar() const {
    const QString pasta = Pasta(edtDiretorioSaida->Text());
    if (pasta.isEmpty()) return QString::fromUtf8("Informe o diretório de exportação.");
    if (!QDir(pasta).exists()) return Format(QString::fromUtf8("O diretório de exportação não existe: %s"), {pasta});
    if (edtArqSaida->Text().trimmed().isEmpty()) return QString::fromUtf8("Informe o nome do arquivo de exportação.");
    if (edtEmpresa->Text().trimmed().isEmpty()) return QString::fromUtf8("É necessário informar o nome da Empresa");
    if (edtComentario->Text().trimmed().isEmpty()) return QString::fromUtf8("Digite um comentário");
    if (chkProdutos->isChecked() && edtGrupo->Text().isEmpty())
        return QString::fromUtf8("Informe o Grupo cadastrado no sistema Fortes AC Fiscal");
    if (chkProdutos->isChecked() && edtGeneroProdutos->Text().isEmpty())
        return QString::fromUtf8("Informe o Gênero cadastrado no sistema Fortes AC Fiscal");
    if ((chkNotas->isChecked() || chkCupons->isChecked() || chkImpInventario->isChecked()) &&
        edtEstabelecimento->Text().isEmpty())
        return QString::fromUtf8("Informe o Código do Estabelecimento cadastrado no Sistema Fortes AC Fiscal");
    if (chkImpInventario->isChecked() && cboInventario->currentIndex() < 0)
        return QString::fromUtf8("Informe o inventário que deseja exportar");
    if (chkImpInventario->isChecked() && cbxMotivoInventario->currentText().trimmed().isEmpty())
        return QString::fromUtf8("Selecione o motivo do inventário");
    const QVariant ini = fmePeriodo->GetDataInicial(), fin = fmePeriodo->GetDataFinal();
    if (VarIsNull(ini) || !ini.isValid() || VarIsNull(fin) || !fin.isValid())
        return QString::fromUtf8("Informe o período da exportação.");
    if (DateOf(VarToDateTime(fin)) < DateOf(VarToDateTime(ini)))
        return QString::fromUtf8("A data final do período é anterior à data inicial.");
    return QString();
}

void TfrmDlgExportadorACFiscal::btnExportarClick() {
    const QString erro = Validar();
    if (!erro.isEmpty()) {
        MessageBox(erro, Caption(), MB_OK | MB_ICONWARNING);
        if (erro.startsWith(QStringLiteral("Selecione o motivo"))) cbxMotivoInventario->setFocus();
        return;
    }
    const QString arquivo = Pasta(edtDiretorioSaida->Text()) + QLatin1Char('/') + edtArqSaida->Text().trimmed();
    ACFiscal::TExecutorExportacao executor;
    ACFiscal::TOpcoesExportacao& o = executor.Opcoes;
    if (!edtEstabelecimento->Text().isEmpty()) {
        bool ok = false;
        o.CodigoEstabelecimento = edtEstabelecimento->Text().trimmed().toInt(&ok);
        if (!ok) {
            MessageBox(Format(QString::fromUtf8("Código do estabelecimento inválido: '%s'"), {edtEstabelecimento->Text()}),
                       Caption(), MB_OK | MB_ICONWARNING);
            return;
        }
    }
    Status(QString::fromUtf8("Iniciando Exportação..."));
    TCursorGuard ampulheta(crHourGlass);
    pnlInfo->hide();
    mmoInfo->clear();
    o.NomeEmpresa = edtEmpresa->Text();
    o.Comentario = edtComentario->Text();
    o.ExportarCupons = chkCupons->isChecked();
    o.NumeroECF = edtNumEcf->Text();
    o.ExportarNotas = chkNotas->isChecked();
    o.ExportarInventario = chkImpInventario->isChecked();
    o.ExportarNotasServico = true;
    o.ExportarProdutos = chkProdutos->isChecked();
    o.ExportarParticipantes = chkParticipantes->isChecked();
    o.ExportarConhecimentos = chkConhecimentos->isChecked();
    o.GrupoProdutos = edtGrupo->Text();
    o.GeneroProdutos = edtGeneroProdutos->Text();
    o.CSTIPIPadrao = cboCSTIPI->currentText().left(2);
    o.CFOPServicoEntrada = edtCFOP_NFS_Ent->Text();
    o.CFOPServicoSaida = edtCFOP_NFS_Sai->Text();
    o.CodigoServico = edtCodServico->Text();
    o.CodigoAtividade = edtCodAtividade->Text();
    o.UsarCodigoFortes = chkUsarCodFortes->isChecked();
    o.LucroRealOuPresumido = chkLucroRealOuPresumido->isChecked();
    o.InformarItensDocumentos = chkInformaItensDocumentos->isChecked();
    o.InformarPisCofins = chkInformaPisCofins->isChecked();
    o.AliquotaEspecificaPisCofins = chkAliquotaEspecificaPisCofins->isChecked();
    o.VersaoLayout = QLatin1String(Layout);
    o.TipoOperacao = rbSaida->isChecked() ? 1 : 0;
    o.ExportarNFe = chkExportarNFE->isChecked();
    o.MotivoInventario = cbxMotivoInventario->currentText().left(2);
    if (o.ExportarInventario) {
        o.DataBaseInventario = edtDataBaseInventario->Text().trimmed().isEmpty() ? TDateTime()
                                                                                 : edtDataBaseInventario->AsDateTime();
        o.TipoPrecoInventario = rbCusto->isChecked() ? 2 : rbVenda->isChecked() ? 1 : 0;
        o.InventarioId = cboInventario->currentData().toInt();
    }
    executor.OnStatus = [this](const QString& Texto) { Status(Texto); };
    executor.OnPergunta = [](const QString& Texto, const QString& Titulo, int Flags) {
        return MessageBox(Texto, Titulo, Flags);
    };

    bool gravou = false;
    QString falha;
    try {
        gravou = executor.Executar(VarToDateTime(fmePeriodo->GetDataInicial()),
                                   VarToDateTime(fmePeriodo->GetDataFinal()), arquivo);
    } catch (const Exception& e) {
        falha = e.Message();
    }
    for (const QString& m : executor.Mensagens()) mmoInfo->appendPlainText(m);
    if (!falha.isEmpty()) mmoInfo->appendPlainText(QStringLiteral("Erro: ") + falha);
    if (!mmoInfo->toPlainText().isEmpty()) {
        mmoInfo->appendPlainText(QString());
        mmoInfo->appendPlainText(Format(QString::fromUtf8("Número de Avisos: %d; Número de Erros: %d"),
                                        {executor.NumeroAvisos(), executor.NumeroErros() + (falha.isEmpty() ? 0 : 1)}));
        pnlInfo->show();
    }
    if (!falha.isEmpty()) {
        Status(QString::fromUtf8("Exportação interrompida. Nenhum arquivo foi gerado."));
        MessageBox(falha, Caption(), MB_OK | MB_ICONERROR);
        return;
    }
    if (!gravou) {
        Status(QString::fromUtf8("Exportação cancelada."));
        return;
    }
    Status(QString::fromUtf8("Exportação finalizada! Arquivo gerado com sucesso."));
    if (QFileInfo::exists(arquivo) &&
        MessageBox(QString::fromUtf8("Exportação finalizada! Deseja abrir o arquivo para visualização?"),
                   QString::fromUtf8("Exportação para Fortes AC Fiscal"), MB_YESNO | MB_ICONQUESTION) == IDYES)
        TfrmDlgVisualizaRelatorio::Visualizar(arquivo, 137, 8);
}

void TfrmDlgExportadorACFiscal::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F5 && Shift == TShiftState()) {
        Key = 0;
        btnExportarClick();
        return;
    }
    TfrmDlgGeneric::FormKeyDown(Key, Shift);
}
