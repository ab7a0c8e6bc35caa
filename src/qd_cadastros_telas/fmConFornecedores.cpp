#include "fmConFornecedores.h"

#include "fmCadFornecedores.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <repGenHeader.h>
#include <uUtilidadesImpressao.h>
#include <uAppCore.h>
#include <uPesquisaComum.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fmConFornecedores_impl {

const QString ArquivoColunas = QStringLiteral("ConFornecedores.col");

const struct {
    const char* Campo;
    const char* Titulo;  // UTF-8
} ColunasResultado[] = {
    {"ACODFORNECEDOR", "Código"},  {"ARAZAOSOCIAL", "Razão Social"}, {"AFANTASIA", "Fantasia"},
    {"AFONE", "Fone"},             {"AFAX", "Fax"},                  {"ACELULAR", "Celular"},
    {"AENDERECO", "Endereço"},     {"ABAIRRO", "Bairro"},            {"ACIDADE", "Cidade"},
    {"AUF", "UF"},                 {"ACEP", "CEP"},                  {"ACGC", "CNPJ"},
    {"DESC_TIPO", "Tipo Pessoa"},  {"DESC_TIPO_CADASTRO", "Tipo Cadastro"},
    {"OBSERVACOES", "Observações"}, {"AEMAIL", "E-mail"},            {"ACONTATO", "Contato"},
    {"DESCR_INATIVO", "Inativo"},
};

TztDBGrid* NovaGradeDetalhe(QWidget* Pai, const char* Nome, TDataSource& Fonte,
                            std::initializer_list<std::pair<const char*, const char*>> Colunas) {
    auto* g = new TztDBGrid(Pai, QString::fromLatin1(Nome));
    g->SetDataSource(&Fonte);
    g->SetReadOnly(true);
    g->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect);
    for (const auto& [campo, titulo] : Colunas) g->Columns().Add(QLatin1String(campo), QString::fromUtf8(titulo));
    return g;
}

}  // namespace fmConFornecedores_impl

using namespace fmConFornecedores_impl;

TfrmConFornecedores::TfrmConFornecedores(QWidget* Owner) : TfrmConGenerica(Owner) { CriarComponentes(); }

TfrmConFornecedores::~TfrmConFornecedores() {
    Guard([this] { dbgResultados->SaveColumnsToFile(ArquivoColunas); });
    for (TIBQuery* q : {&qryClasses, &qrySubClasses, &qryContatos}) {
        q->Close();
        q->SetDataSource(nullptr);
    }
}

TfrmConFornecedores::TServicos& TfrmConFornecedores::Servicos() {
    static TServicos Servicos;
    return Servicos;
}

void TfrmConFornecedores::CriarComponentes() {
    setObjectName(QStringLiteral("frmConFornecedores"));
    SetCaption(QStringLiteral("Consulta de Fornecedores"));
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Código"), QStringLiteral("Razão Social"), QStringLiteral("Fantasia"),
                        QStringLiteral("Endereço"), QStringLiteral("CNPJ")});
    cboCampo->setCurrentIndex(TFiltroConFornecedores::PorRazaoSocial);
    dbgResultados->setToolTip(QStringLiteral("Dê um duplo-clique no fornecedor para acessar o cadastro"));
    dbgImpressao = new TztDBGrid(this, QStringLiteral("dbgImpressao"));
    dbgImpressao->hide();
    for (const auto& c : ColunasResultado)
        for (TztDBGrid* g : {dbgResultados, dbgImpressao})
            g->Columns().Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo));
    disconnect(mnuEscolherCampos, &QAction::triggered, nullptr, nullptr);
    Ligar(mnuEscolherCampos, &QAction::triggered, this, [this] { mnuEscolherCamposClick(); });
    // Inactive parties are drawn in red.
    dbgResultados->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        if (TField* inativo = cdsDados.FindField(QStringLiteral("LINATIVO")); inativo && inativo->AsString() == u"T")
            Estilo.Foreground = Qt::red;
    };
    dbgResultados->OnTitleClick = [this](TColumn& Coluna) { Guard([&] { dbgResultadosTitleClick(Coluna); }); };
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] { dbgResultadosDblClick(); });
    Ligar(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    CriarFiltros();
    CriarDetalhes();
    actImprimir->OnExecute = [this](TAction&) { actImprimirExecute(); };
    actImprimir->SetEnabled(true);
    cdsDados.AfterOpen = [this](TDataSet&) {
        if (!FDetalhesAdiados) AbrirDetalhes();
    };
}

void TfrmConFornecedores::AbrirDetalhes() {
    // The detail lists follow the result's current row from here on.
    for (TIBQuery* q : {&qryClasses, &qrySubClasses, &qryContatos}) {
        q->Close();
        q->Open();
    }
    ContarRegistros();
}

void TfrmConFornecedores::CriarFiltros() {
    auto* grade = new QGridLayout(tbsAvancada);
    const auto caixa = [this](const char* Nome, const QString& Texto) {
        auto* c = new QCheckBox(Texto, tbsAvancada);
        c->setObjectName(QString::fromLatin1(Nome));
        return c;
    };
    const auto lista = [this](const char* Nome, const QStringList& Itens, int Inicial) {
        auto* c = new QComboBox(tbsAvancada);
        c->setObjectName(QString::fromLatin1(Nome));
        c->addItems(Itens);
        c->setCurrentIndex(Inicial);
        return c;
    };
    const auto codigo = [this](const char* Nome, int Largura) {
        auto* e = new TztEdit(tbsAvancada, QString::fromLatin1(Nome));
        e->setFixedWidth(Largura);
        return e;
    };
    auto* rotuloInativos = new QLabel(QStringLiteral("Inativos"), tbsAvancada);
    cboInativos = lista("cboInativos", {QStringLiteral("(Todos)"), QStringLiteral("Ativos"), QStringLiteral("Inativos")}, 0);
    rotuloInativos->setBuddy(cboInativos);
    chkClasse = caixa("chkClasse", QStringLiteral("Classe"));
    edtClasse = codigo("edtClasse", 50);
    edtClasse->SetEditStyle(esInteger);
    edtClasse->SetText(QStringLiteral("000"));
    spdClasse = new TSpeedButton(tbsAvancada, QStringLiteral("spdClasse"));
    edtNomeClasse = codigo("edtNomeClasse", 240);
    edtNomeClasse->SetReadOnly(true);
    chkSubclasse = caixa("chkSubclasse", QStringLiteral("Subclasse"));
    edtSubclasse = codigo("edtSubclasse", 50);
    edtSubclasse->SetEditStyle(esInteger);
    spdSubclasse = new TSpeedButton(tbsAvancada, QStringLiteral("spdSubclasse"));
    edtNomeSubClasse = codigo("edtNomeSubClasse", 240);
    edtNomeSubClasse->SetReadOnly(true);
    chkTipoCadastro = caixa("chkTipoCadastro", QStringLiteral("Tipo Cadastro"));
    cboTipoCadastro = lista("cboTipoCadastro",
                            {QStringLiteral("Fornecedor"), QStringLiteral("Fabricante"), QStringLiteral("Representante"),
                             QStringLiteral("Transportador")},
                            0);
    chkTipoPessoa = caixa("chkTipoPessoa", QStringLiteral("Tipo Pessoa"));
    cboTipoPessoa = lista("cboTipoPessoa", {QStringLiteral("Física"), QStringLiteral("Jurídica")}, 1);

    grade->addWidget(rotuloInativos, 0, 0);
    grade->addWidget(cboInativos, 0, 1, 1, 2);
    grade->addWidget(chkTipoCadastro, 0, 4);
    grade->addWidget(cboTipoCadastro, 0, 5);
    grade->addWidget(chkClasse, 1, 0);
    grade->addWidget(edtClasse, 1, 1);
    grade->addWidget(spdClasse, 1, 2);
    grade->addWidget(edtNomeClasse, 1, 3);
    grade->addWidget(chkTipoPessoa, 1, 4);
    grade->addWidget(cboTipoPessoa, 1, 5);
    grade->addWidget(chkSubclasse, 2, 0);
    grade->addWidget(edtSubclasse, 2, 1);
    grade->addWidget(spdSubclasse, 2, 2);
    grade->addWidget(edtNomeSubClasse, 2, 3);
    grade->setColumnStretch(6, 1);

    Ligar(edtClasse, &TztCustomEdit::Exit, this, &TfrmConFornecedores::edtClasseExit);
    Ligar(edtSubclasse, &TztCustomEdit::Exit, this, &TfrmConFornecedores::edtSubclasseExit);
    Ligar(spdClasse, &QToolButton::clicked, this, [this] { spdClasseClick(); });
    Ligar(spdSubclasse, &QToolButton::clicked, this, [this] { spdSubclasseClick(); });
}

void TfrmConFornecedores::CriarDetalhes() {
    const QString classes = QStringLiteral(
        "select distinct c.* from classes c inner join fornecedores_classes fc on (c.acodclasse = fc.classe_id)\n"
        "where fc.fornecedor_id = :cod_forn\norder by c.adescricao");
    const QString subclasses = QStringLiteral(
        "select distinct s.* from subclasses s inner join fornecedores_classes fc on (s.acodsubclasse = "
        "fc.subclasse_id)\nwhere fc.fornecedor_id = :cod_forn\norder by s.adescricao");
    const QString contatos = QStringLiteral(
        "select distinct * from fornecedores_contatos fct where fct.fornecedor_id = :cod_forn\norder by nome");
    const std::pair<TIBQuery*, const QString*> detalhes[] = {
        {&qryClasses, &classes}, {&qrySubClasses, &subclasses}, {&qryContatos, &contatos}};
    for (const auto& [q, sql] : detalhes) {
        if (Connection) {
            q->SetDatabase(&Connection->GetDatabase());
            q->SetTransaction(&Connection->GetTransaction());
        }
        q->SQL().SetText(*sql);
        q->ParamByName(QStringLiteral("cod_forn")).SetDataType(ftInteger);
        q->SetDataSource(&DataSource1);
    }
    DSClasses.SetDataSet(&qryClasses);
    DSSubClasses.SetDataSet(&qrySubClasses);
    DSContatos.SetDataSet(&qryContatos);

    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("pnlDetalhes"));
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins(4, 0, 4, 4);
    const auto coluna = [painel, linha](const QString& Titulo, TztDBGrid* Grade, int Peso) {
        auto* caixa = new QVBoxLayout;
        auto* rotulo = new QLabel(Titulo, painel);
        rotulo->setBuddy(Grade);
        caixa->addWidget(rotulo);
        caixa->addWidget(Grade);
        linha->addLayout(caixa, Peso);
    };
    dbgClasses = NovaGradeDetalhe(painel, "dbgClasses", DSClasses, {{"ACODCLASSE", "Código"}, {"ADESCRICAO", "Descrição"}});
    dbgSubClasses = NovaGradeDetalhe(painel, "dbgSubClasses", DSSubClasses,
                                     {{"ACODSUBCLASSE", "Código"}, {"ADESCRICAO", "Descrição"}});
    dbgContatos = NovaGradeDetalhe(painel, "dbgContatos", DSContatos,
                                   {{"NOME", "Nome"}, {"CARGO", "Cargo"}, {"FONE", "Fone"}, {"CELULAR", "Celular"},
                                    {"SETOR", "Setor"}, {"EMAIL", "E-mail"}});
    coluna(QStringLiteral("Classes de Fornecimentos"), dbgClasses, 1);
    coluna(QStringLiteral("SubClasses de Fornecimentos"), dbgSubClasses, 1);
    coluna(QStringLiteral("Contatos"), dbgContatos, 2);
    painel->setFixedHeight(150);
    AdicionarAoCorpo(painel);
    Ligar(dbgContatos, &QAbstractItemView::doubleClicked, this, [this] { dbgResultadosDblClick(); });
}

void TfrmConFornecedores::FormCreate() {
    TfrmConGenerica::FormCreate();
    PageControl1->setCurrentWidget(tbsAvancada);
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdClasse->SetGlyph(glifo);
    spdSubclasse->SetGlyph(glifo);
    if (QFile::exists(ArquivoLayoutColunas(ArquivoColunas))) dbgResultados->LoadColumnsFromFile(ArquivoColunas);
}

void TfrmConFornecedores::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmConGenerica::FormKeyDown(Key, Shift);
    if (Key != VK_F3 || Shift != 0) return;
    if (ActiveControl() == edtClasse) {
        spdClasseClick();
        Key = 0;
    } else if (ActiveControl() == edtSubclasse) {
        spdSubclasseClick();
        Key = 0;
    }
}

TFiltroConFornecedores TfrmConFornecedores::Filtro() const {
    TFiltroConFornecedores f;
    f.Campo = cboCampo->currentIndex();
    f.Procura = edtProcura->Text();
    f.Inativos = cboInativos->currentIndex();
    f.Classe = chkClasse->isChecked();
    f.CodClasse = int(edtClasse->AsInteger());
    f.Subclasse = chkSubclasse->isChecked();
    f.CodSubclasse = int(edtSubclasse->AsInteger());
    f.TipoCadastro = chkTipoCadastro->isChecked();
    f.IndiceTipoCadastro = cboTipoCadastro->currentIndex();
    f.TipoPessoa = chkTipoPessoa->isChecked();
    f.IndiceTipoPessoa = cboTipoPessoa->currentIndex();
    return f;
}

void TfrmConFornecedores::btnPesquisarClick() {
    qry_Pesquisa.Campos = QString::fromUtf8(CamposConFornecedores);
    qry_Pesquisa.Tabelas = QString::fromUtf8(TabelasConFornecedores);
    qry_Count.Campos = QStringLiteral("count(*) as qtd");
    qry_Count.Tabelas = qry_Pesquisa.Tabelas;
    FCriterios = MontarCriteriosConFornecedores(Filtro());
    // The user sees the first rows before three statements more read the
    // current party's details and the count runs over every match.
    {
        FDetalhesAdiados = true;
        const auto liberar = qScopeGuard([this] { FDetalhesAdiados = false; });
        Reabrir();
    }
    if (dbgResultados->isVisible()) dbgResultados->viewport()->repaint();
    AbrirDetalhes();
}

void TfrmConFornecedores::Reabrir() {
    ReabrirComCriterios([this](TztIBQuery& Q) { AplicarCriteriosConFornecedores(Q, FCriterios); });
}

void TfrmConFornecedores::ContarRegistros() {
    if (!chkContarRegistros->isChecked()) return;
    qry_Count.Close();
    qry_Count.Condicoes.Clear();
    AplicarCriteriosConFornecedores(qry_Count, FCriterios);
    qry_Count.Open();
}

void TfrmConFornecedores::dbgResultadosTitleClick(TColumn& Coluna) {
    if (!cdsDados.Active() || cdsDados.IsEmpty()) return;
    OrdemAtual = OrdemTituloConFornecedores(Coluna.FieldName(), OrdemAtual);
    Reabrir();
}

void TfrmConFornecedores::dbgResultadosDblClick() {
    if (!cdsDados.Active() || cdsDados.IsEmpty()) return;
    TfrmCadFornecedores::Exibir(cdsDados.FieldByName(QStringLiteral("ACODFORNECEDOR")).Value());
}

void TfrmConFornecedores::MostrarGrupo(TztEdit* Codigo, TztEdit* Nome, QCheckBox* Filtro,
                                       const std::function<bool(int, QString&)>& Descricao,
                                       const QString& NaoCadastrado) {
    if (Codigo->Text().trimmed().isEmpty()) return;
    const int codigo = int(Codigo->AsInteger());
    QString descricao;
    if (Descricao && Descricao(codigo, descricao)) {
        Nome->SetText(descricao);
    } else {
        Nome->SetText(codigo != 0 ? NaoCadastrado : QString());
        Filtro->setChecked(false);
    }
    if (codigo > 0) Filtro->setChecked(true);
}

void TfrmConFornecedores::edtClasseExit() {
    MostrarGrupo(edtClasse, edtNomeClasse, chkClasse, Servicos().DescricaoClasse,
                 QStringLiteral("Grupo não cadastrado"));
}

void TfrmConFornecedores::edtSubclasseExit() {
    MostrarGrupo(edtSubclasse, edtNomeSubClasse, chkSubclasse, Servicos().DescricaoSubClasse,
                 QStringLiteral("Subgrupo não cadastrada"));
}

void TfrmConFornecedores::PesquisarGrupo(const char* Programa, const std::function<bool(IBundlePtr&)>& Pesquisa,
                                         TztEdit* Codigo, TztEdit* Nome) {
    ExigirDireito(QLatin1String(Programa), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!Pesquisa || !Pesquisa(dados) || !dados) return;
    Codigo->SetText(dados->GetString(QStringLiteral("codigo")));
    Nome->SetText(dados->GetString(QStringLiteral("descricao")));
}

void TfrmConFornecedores::spdClasseClick() {
    PesquisarGrupo("CLASSES", Servicos().PesquisarClasse, edtClasse, edtNomeClasse);
}

void TfrmConFornecedores::spdSubclasseClick() {
    PesquisarGrupo("SUBCLASSES", Servicos().PesquisarSubClasse, edtSubclasse, edtNomeSubClasse);
}

void TfrmConFornecedores::mnuEscolherCamposClick() {
    if (!EscolherCampos()) return;
    TColumns& resultado = dbgResultados->Columns();
    TColumns& impressao = dbgImpressao->Columns();
    for (int i = 0; i < resultado.Count(); ++i)
        for (int j = 0; j < impressao.Count(); ++j)
            if (impressao[j].FieldName().compare(resultado[i].FieldName(), Qt::CaseInsensitive) == 0)
                impressao[j].SetVisible(resultado[i].Visible());
}

// The print grid's visible columns, as wide as the result's on screen, over
// the same statement and values re-run in the report's transaction.
void TfrmConFornecedores::actImprimirExecute() {
    if (!cdsDados.Active()) return;
    TqrGenHeader relatorio;
    relatorio.SetTitulo(QStringLiteral("LISTAGEM DE FORNECEDORES"));
    relatorio.Page.Orientation = poLandscape;
    relatorio.AjustarLargura();
    relatorio.qryDados.Campos = qry_Pesquisa.Campos;
    relatorio.qryDados.Tabelas = qry_Pesquisa.Tabelas;
    relatorio.qryDados.Ordem = qry_Pesquisa.Ordem;
    AplicarCriteriosConFornecedores(relatorio.qryDados, FCriterios);
    TQRBand* titulos = relatorio.AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    titulos->Color = QColor(200, 200, 200);
    TQRBand* detalhe = relatorio.AddBand(rbDetail, 15, QStringLiteral("qrbDetail"));
    QHash<QString, int> larguras;
    TColumns& resultado = dbgResultados->Columns();
    for (int i = 0; i < resultado.Count(); ++i) larguras.insert(resultado[i].FieldName().toUpper(), resultado[i].Width());
    for (int i = 0; i < dbgResultados->Model().columnCount(); ++i)
        if (const TColumn* c = dbgResultados->Model().ColumnAt(i))
            larguras.insert(c->FieldName().toUpper(), dbgResultados->columnWidth(i));
    TColumns& grade = dbgImpressao->Columns();
    qreal esquerda = 0;
    for (int i = 0; i < grade.Count(); ++i) {
        TColumn& c = grade[i];
        if (!c.Visible()) continue;
        const int naTela = larguras.value(c.FieldName().toUpper(), 0);
        c.SetWidth(naTela);
        const qreal largura = std::clamp<qreal>(naTela > 0 ? naTela * 0.8 : 64, 24, 240);
        if (esquerda + largura > relatorio.Page.WidthPx()) break;
        TQRLabel* titulo = titulos->AddLabel(c.Title().Caption().isEmpty() ? c.FieldName() : c.Title().Caption(),
                                             esquerda, 2, largura - 4);
        titulo->Font = FonteRelatorio(9, true);
        TQRDBText* texto = detalhe->AddDBText(relatorio.qryDados, c.FieldName(), esquerda, 1, largura - 4);
        texto->Font = FonteRelatorio(9);
        esquerda += largura;
    }
    ConfigurarImpressoraRelatorio(relatorio, QString());
    relatorio.PreviewModal();
}
