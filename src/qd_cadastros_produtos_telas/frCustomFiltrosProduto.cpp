#include "frCustomFiltrosProduto.h"

#include "fmDlgPesquisaClasse.h"
#include "fmDlgPesquisaMarcas.h"
#include "uConsultaProdutos.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaForn.h>
#include <uCriteriaImpl.h>
#include <uTemaSistema.h>
#include <uVarConst.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace frCustomFiltrosProduto_impl {

struct TItemColuna {
    const char* Texto;
    const char* Coluna;
};

const TItemColuna Campos[] = {{"Código", "p.acodproduto"},
                              {"Descrição", "p.adescricao"},
                              {"Código de Barras", "p.acodbarras"},
                              {"Referência", "p.areferencia"},
                              {"NCM (Classificação Fiscal)", "p.class_fiscal"}};
constexpr int CampoDescricao = 1, CampoCodBarras = 2, CampoReferencia = 3;

const TItemColuna Estoques[] = {{"Mínimo", "p.nestoquemin"},
                                {"Máximo", "p.nestoquemax"},
                                {"Ponto Ressup.", "p.npontoressup"},
                                {"Atual", "p.nestoqatual"}};

// The two user prices were never qualified by the alias in the old frame;
// the names are unique over the statements that embed it.
const TItemColuna Precos[] = {{"Compra", "p.nprecocompra"},
                              {"Custo", "p.nprecocusto"},
                              {"Custo Médio", "p.nprecocontabil"},
                              {"Venda Varejo Vista", "p.nprecovendaliq"},
                              {"Venda Varejo Prazo", "p.nprecovenda"},
                              {"Preço A", "p.npreco_a"},
                              {"Preço B", "p.npreco_b"},
                              {"Venda Atacado Vista", "p.nprecoatacado_av"},
                              {"Venda Atacado Prazo", "p.nprecoatacado_ap"},
                              {"Usuário 1", "nprecousuario1"},
                              {"Usuário 2", "nprecousuario2"}};
constexpr int PrecoVarejoVista = 3;

const TItemColuna Datas[] = {{"Última Compra ", "p.dultimacompra"},
                             {"Última Venda", "p.dultimavenda"},
                             {"Última Alteração", "p.dult_atlz"},
                             {"Cadastro", "p.dcadastro"},
                             {"Última Atualiz. Preço", "p.dult_atlz_preco"}};

// The frame's own texts of the product types, in TTiposProduto's order of codes.
const char* const TiposProduto[] = {"1 - Mercadoria",
                                    "2 - Serviço c/ incidencia de ICMS",
                                    "3 - Serviço s/ incidencia de ICMS",
                                    "4 - Consumo",
                                    "5 - Imobilizado",
                                    "6 - Outros",
                                    "7 - Mercadoria c/ incidência de IPI",
                                    "8 - Mercadoria de Informática",
                                    "S - Semi-acabado",
                                    "A - Acabado",
                                    "P - Matéria Prima"};

const char* const Comparadores[] = {"=", ">", "<", ">=", "<=", "<>", "Entre"};

const char* const ExpressaoObservacao =
    "coalesce(trim((cast(p.aobservacao as varchar(16000) character set ISO8859_1) collate PT_BR)), '')";

template <std::size_t N>
QString Coluna(const TItemColuna (&Tabela)[N], int Posicao) {
    return QString::fromLatin1(Tabela[std::clamp<int>(Posicao, 0, int(N) - 1)].Coluna);
}

template <std::size_t N>
QComboBox* NovaLista(QWidget* Pai, const char* Nome, const TItemColuna (&Itens)[N]) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QString::fromLatin1(Nome));
    for (const TItemColuna& i : Itens) c->addItem(QString::fromUtf8(i.Texto), QString::fromLatin1(i.Coluna));
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

QCheckBox* NovaCaixa(QWidget* Pai, const char* Nome, const char* Texto) {
    auto* c = new QCheckBox(QString::fromUtf8(Texto), Pai);
    c->setObjectName(QString::fromLatin1(Nome));
    return c;
}

QComboBox* NovaEscolha(QWidget* Pai, const char* Nome, std::initializer_list<const char*> Itens, int Selecionado) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QString::fromLatin1(Nome));
    for (const char* i : Itens) c->addItem(QString::fromUtf8(i));
    c->setCurrentIndex(Selecionado);
    return c;
}

QDateEdit* NovaData(QWidget* Pai, const char* Nome) {
    auto* d = new QDateEdit(Pai);
    d->setObjectName(QString::fromLatin1(Nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setDate(ToQDate(Date()));
    return d;
}

TztEdit* NovaQuantidade(QWidget* Pai, const char* Nome) {
    auto* e = new TztEdit(Pai, QString::fromLatin1(Nome));
    e->SetEditStyle(esFloat);
    e->SetDecimalPlaces(3);
    e->SetAlignment(taRightJustify);
    e->setFixedWidth(80);
    return e;
}

QLabel* NovoE(QWidget* Pai, const char* Nome) {
    auto* l = new QLabel(QStringLiteral("E"), Pai);
    l->setObjectName(QString::fromLatin1(Nome));
    return l;
}

// What the name box says of a code nobody registered; the maker is a
// supplier row but speaks for itself.
QString NaoCadastrado(TCodigoConProdutos Tipo) {
    return Tipo == TCodigoConProdutos::Fabricante ? QStringLiteral("Fabricante não cadastrado")
                                                  : CodigoNaoCadastrado(Tipo);
}

// A code box's text as the condition's value: an empty box reads as its
// zero, since "" against an integer column is a conversion error.
QString TextoCodigo(const TztEdit* Edit) {
    const QString texto = Edit->Text().trimmed();
    return texto.isEmpty() ? QStringLiteral("0") : texto;
}

}  // namespace frCustomFiltrosProduto_impl

using namespace frCustomFiltrosProduto_impl;

TfmeCustomFiltrosProduto::TfmeCustomFiltrosProduto(QWidget* Owner) : TFrame(Owner) { CriarComponentes(); }

TNumEdit* TfmeCustomFiltrosProduto::NovoValor(QWidget* Pai, const char* Nome) {
    auto* e = new TNumEdit(Pai, QString::fromLatin1(Nome));
    e->SetEditStyle(esCurrency);
    e->SetDisplaySymbol(false);
    e->SetDecimalPlaces(2);
    e->SetAlignment(taRightJustify);
    e->SetAsFloat(0);
    e->setFixedWidth(80);
    return e;
}

QComboBox* TfmeCustomFiltrosProduto::NovoComparador(QWidget* Pai, const char* Nome) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QString::fromLatin1(Nome));
    for (const char* o : Comparadores) c->addItem(QString::fromLatin1(o));
    c->setCurrentIndex(cmpIgual);
    return c;
}

void TfmeCustomFiltrosProduto::CriarComponentes() {
    setObjectName(QStringLiteral("fmeCustomFiltrosProduto"));
    auto* principal = new QHBoxLayout(this);
    principal->setContentsMargins(4, 4, 4, 4);
    principal->setSpacing(16);
    auto* esquerda = new QGridLayout;
    esquerda->setHorizontalSpacing(4);
    esquerda->setVerticalSpacing(3);
    FGradeDireita = new QGridLayout;
    FGradeDireita->setHorizontalSpacing(4);
    FGradeDireita->setVerticalSpacing(3);
    auto* direita = new QVBoxLayout;
    direita->addLayout(FGradeDireita);
    direita->addStretch();  // rows a descendant appends stay packed under the others
    principal->addLayout(esquerda, 1);
    principal->addLayout(direita, 1);

    // Left: the search text, the five codes, observation and location.
    cboCampo = NovaLista(this, "cboCampo", Campos);
    edtProcura = new TztEdit(this, QStringLiteral("edtProcura"));
    edtProcura->SetOptions(foAlpha | foNumeric | foChar);
    Ligar(edtProcura, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        if (Texto != Texto.toUpper()) {
            const int cursor = edtProcura->cursorPosition();
            edtProcura->setText(Texto.toUpper());
            edtProcura->setCursorPosition(cursor);
        }
    });
    esquerda->addWidget(cboCampo, 0, 0, 1, 3);
    esquerda->addWidget(edtProcura, 0, 3);

    const struct {
        const char *Caixa, *Texto, *Codigo, *Busca, *Nome;
        int Digitos;
        const char *DicaCodigo, *DicaBusca;
        QCheckBox** PCaixa;
        TztEdit** PCodigo;
        TSpeedButton** PBusca;
        TztEdit** PNome;
    } codigos[] = {
        {"chkClasse", "Grupo", "edtClasse", "spdFindClasses", "edtNomeClasse", 3,
         "Informe o grupo ou pressione F3 para pesquisar", "Clique aqui para pesquisar os grupos.", &chkClasse,
         &edtClasse, &spdFindClasses, &edtNomeClasse},
        {"chkSubclasse", "Subgrupo", "edtSubclasse", "spdFindSubClasses", "edtNomeSubClasse", 3,
         "Informe o subgrupo ou pressione F3 para pesquisar", "Clique aqui para pesquisar os subgrupos", &chkSubclasse,
         &edtSubclasse, &spdFindSubClasses, &edtNomeSubClasse},
        {"chkFornecedor", "Fornecedor", "edtFornecedor", "spdFindFornecedor", "edtNomeForn", 5,
         "Informe o fornecedor ou pressione F3 para pesquisar", "Clique aqui para pesquisar os fornecedores",
         &chkFornecedor, &edtFornecedor, &spdFindFornecedor, &edtNomeForn},
        {"chkFabricante", "Fabricante", "edtFabricante", "spdFindFabricante", "edtNomeFabr", 5,
         "Informe o fabricante ou pressione F3 para pesquisar", "Clique aqui para pesquisar os fabricantes",
         &chkFabricante, &edtFabricante, &spdFindFabricante, &edtNomeFabr},
        {"chkMarca", "Marca", "edtCodMarca", "spdFindMarca", "edtDescricaoMarca", 5,
         "Informe a marca ou pressione F3 para pesquisar", "Clique aqui para pesquisar as marcas", &chkMarca,
         &edtCodMarca, &spdFindMarca, &edtDescricaoMarca},
    };
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    int linha = 1;
    for (const auto& c : codigos) {
        *c.PCaixa = NovaCaixa(this, c.Caixa, c.Texto);
        TztEdit* codigo = *c.PCodigo = new TztEdit(this, QString::fromLatin1(c.Codigo));
        codigo->SetEditStyle(esInteger);
        codigo->SetDecimalPlaces(c.Digitos);
        codigo->SetMaxLength(c.Digitos);
        codigo->SetAlignment(taRightJustify);
        codigo->SetAsInteger(0);
        codigo->setFixedWidth(16 + 9 * c.Digitos);
        codigo->setToolTip(QString::fromUtf8(c.DicaCodigo));
        codigo->installEventFilter(this);
        *c.PBusca = new TSpeedButton(this, QString::fromLatin1(c.Busca));
        (*c.PBusca)->SetGlyph(lupa);
        if (lupa.isNull()) (*c.PBusca)->SetCaption(QStringLiteral("…"));
        (*c.PBusca)->setFixedSize(24, 22);
        (*c.PBusca)->setToolTip(QString::fromUtf8(c.DicaBusca));
        (*c.PBusca)->setFocusPolicy(Qt::NoFocus);
        auto* nome = *c.PNome = new TztEdit(this, QString::fromLatin1(c.Nome));
        nome->SetReadOnly(true);
        nome->setFocusPolicy(Qt::NoFocus);
        nome->setMinimumWidth(160);
        esquerda->addWidget(*c.PCaixa, linha, 0);
        esquerda->addWidget(codigo, linha, 1);
        esquerda->addWidget(*c.PBusca, linha, 2);
        esquerda->addWidget(nome, linha, 3);
        const int tipo = linha - 1;
        Ligar(*c.PBusca, &QToolButton::clicked, this, [this, tipo] { PesquisarCodigo(tipo); });
        Ligar(codigo, &TztCustomEdit::Exit, this, [this, tipo] { CodigoExit(tipo); });
        ++linha;
    }
    chkObservacao = NovaCaixa(this, "chkObservacao", "Observação");
    if (TemaSistemaAtual == 1) chkObservacao->setText(QStringLiteral("Aplicação"));
    edtObservacao = new TztEdit(this, QStringLiteral("edtObservacao"));
    esquerda->addWidget(chkObservacao, linha, 0);
    esquerda->addWidget(edtObservacao, linha, 1, 1, 3);
    ++linha;
    chkLocalizacao = NovaCaixa(this, "chkLocalizacao", "Localização");
    edtLocalizacao = new TztEdit(this, QStringLiteral("edtLocalizacao"));
    edtLocalizacao->SetMaxLength(22);
    esquerda->addWidget(chkLocalizacao, linha, 0);
    esquerda->addWidget(edtLocalizacao, linha, 1, 1, 3);
    esquerda->setColumnStretch(3, 1);
    esquerda->setRowStretch(linha + 1, 1);

    // Right: stock, price and date comparisons, type, inactive and in-count.
    chkEstoque = NovaCaixa(this, "chkEstoque", "Estoque");
    cboEstoque = NovaLista(this, "cboEstoque", Estoques);
    cboComparacao = NovoComparador(this, "cboComparacao");
    cboEstoque2 = new QComboBox(this);
    cboEstoque2->setObjectName(QStringLiteral("cboEstoque2"));
    cboEstoque2->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    edtEstoque1 = NovaQuantidade(this, "edtEstoque1");
    lblE = NovoE(this, "lblE");
    edtEstoque2 = NovaQuantidade(this, "edtEstoque2");
    chkPreco = NovaCaixa(this, "chkPreco", "Preço");
    cboPreco = NovaLista(this, "cboPreco", Precos);
    cboPreco->setCurrentIndex(PrecoVarejoVista);
    cboComparaPreco = NovoComparador(this, "cboComparaPreco");
    edtPreco1 = NovoValor(this, "edtPreco1");
    lblE_Preco = NovoE(this, "lblE_Preco");
    edtPreco2 = NovoValor(this, "edtPreco2");
    chkData = NovaCaixa(this, "chkData", "Data");
    cboData = NovaLista(this, "cboData", Datas);
    cboComparaData = NovoComparador(this, "cboComparaData");
    dtpDataIni = NovaData(this, "dtpDataIni");
    lblE_Data = NovoE(this, "lblE_Data");
    dtpDataFin = NovaData(this, "dtpDataFin");
    const struct {
        QCheckBox* Caixa;
        std::initializer_list<QWidget*> Controles;
    } comparacoes[] = {
        {chkEstoque, {cboEstoque, cboComparacao, cboEstoque2, edtEstoque1, lblE, edtEstoque2}},
        {chkPreco, {cboPreco, cboComparaPreco, edtPreco1, lblE_Preco, edtPreco2}},
        {chkData, {cboData, cboComparaData, dtpDataIni, lblE_Data, dtpDataFin}},
    };
    linha = 0;
    for (const auto& c : comparacoes) {
        auto* controles = new QHBoxLayout;
        controles->setSpacing(4);
        for (QWidget* w : c.Controles) {
            controles->addWidget(w);
            w->hide();
        }
        controles->addStretch();
        FGradeDireita->addWidget(c.Caixa, linha, 0);
        FGradeDireita->addLayout(controles, linha, 1);
        ++linha;
    }
    auto* rotuloTipo = new QLabel(QStringLiteral("Tipo de Produto"), this);
    cboComparaTipo = NovaEscolha(this, "cboComparaTipo", {"Igual à...", "Diferente de..."}, 0);
    cboTipoProduto = new QComboBox(this);
    cboTipoProduto->setObjectName(QStringLiteral("cboTipoProduto"));
    cboTipoProduto->addItem(QStringLiteral("(Todos)"));
    for (const char* t : TiposProduto) cboTipoProduto->addItem(QString::fromUtf8(t));
    rotuloTipo->setBuddy(cboComparaTipo);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(cboComparaTipo);
    tipo->addWidget(cboTipoProduto);
    tipo->addStretch();
    FGradeDireita->addWidget(rotuloTipo, linha, 0);
    FGradeDireita->addLayout(tipo, linha, 1);
    ++linha;
    auto* rotuloInativos = new QLabel(QStringLiteral("Inativos"), this);
    cboInativos = NovaEscolha(this, "cboInativos", {"(Sem Filtro)", "Sim", "Não"}, 2);
    rotuloInativos->setBuddy(cboInativos);
    auto* rotuloBalanco = new QLabel(QStringLiteral("Em Balanço"), this);
    cboEmBalanco = NovaEscolha(this, "cboEmBalanco", {"(Sem filtro)", "Sim", "Não"}, 2);
    rotuloBalanco->setBuddy(cboEmBalanco);
    auto* situacao = new QHBoxLayout;
    situacao->addWidget(cboInativos);
    situacao->addSpacing(16);
    situacao->addWidget(rotuloBalanco);
    situacao->addSpacing(4);
    situacao->addWidget(cboEmBalanco);
    situacao->addStretch();
    FGradeDireita->addWidget(rotuloInativos, linha, 0);
    FGradeDireita->addLayout(situacao, linha, 1);
    FGradeDireita->setColumnStretch(1, 1);

    Ligar(chkEstoque, &QCheckBox::clicked, this, [this] { chkEstoqueClick(); });
    Ligar(cboEstoque, &QComboBox::activated, this, [this] { cboEstoqueChange(); });
    Ligar(cboEstoque2, &QComboBox::activated, this, [this] { cboEstoque2Change(); });
    Ligar(cboComparacao, &QComboBox::activated, this, [this] { cboComparacaoChange(); });
    Ligar(chkPreco, &QCheckBox::clicked, this, [this] { chkPrecoClick(); });
    Ligar(cboPreco, &QComboBox::activated, this, [this] { cboPrecoChange(); });
    Ligar(cboComparaPreco, &QComboBox::activated, this, [this] { cboComparaPrecoChange(); });
    Ligar(chkData, &QCheckBox::clicked, this, [this] { chkDataClick(); });
    Ligar(cboData, &QComboBox::activated, this, [this] { cboDataChange(); });
    Ligar(cboComparaData, &QComboBox::activated, this, [this] { cboComparaDataChange(); });
    Ligar(cboTipoProduto, &QComboBox::activated, this, [this] { cboTipoProdutoChange(); });
    Ligar(cboComparaTipo, &QComboBox::activated, this, [this] { cboComparaTipoChange(); });

    // The search field the company and the station read products by.
    cboCampo->setCurrentIndex(CampoDescricao);
    if (Config && Config->GetReferenciaOuCodigo())
        cboCampo->setCurrentIndex(CampoReferencia);
    else if (GetLocalConfig().GetUsarCodBarras())
        cboCampo->setCurrentIndex(CampoCodBarras);
    AtualizarOpcoesEstoque2();
    AtualizarVisibilidadeEstoque();
}

// ---- Building the condition -----------------------------------------------

void TfmeCustomFiltrosProduto::MontarCriterios(QString& Where) {
    ICriteriaPtr criteria = CriteriaFactory->NovaCriteria();
    CriterioProcura(*criteria, QStringLiteral("p.acodproduto"));
    CriterioInativos(*criteria);
    CriterioObservacao(*criteria);
    CriteriosCodigos(*criteria, false);
    CriterioLocalizacao(*criteria);
    CriterioMarca(*criteria);
    CriterioEmBalanco(*criteria);
    if (chkEstoque->isChecked()) {
        const QString coluna = Coluna(Estoques, cboEstoque->currentIndex());
        const int comparador = cboComparacao->currentIndex();
        if (comparador == cmpEntre || cboEstoque2->currentIndex() <= 0)
            CriterioComparado(*criteria, coluna, comparador, edtEstoque1->AsFloat(), edtEstoque2->AsFloat());
        else
            criteria->Add(Restricoes->CompararPropriedades(coluna, cboComparacao->currentText(),
                                                           cboEstoque2->currentData().toString()));
    }
    CriterioData(*criteria);
    if (chkPreco->isChecked())
        CriterioComparado(*criteria, ColunaPreco(), cboComparaPreco->currentIndex(),
                          QVariant::fromValue(edtPreco1->AsCurrency()),
                          QVariant::fromValue(edtPreco2->AsCurrency()));
    CriterioTipoProduto(*criteria);
    DoAdicionarCriterios(*criteria);
    const QString texto = criteria->GetWhere();
    if (!texto.trimmed().isEmpty()) Where = texto;
}

void TfmeCustomFiltrosProduto::AdicionarCriterios(ICriteria&) {}

void TfmeCustomFiltrosProduto::DoAdicionarCriterios(ICriteria& Criteria) {
    AdicionarCriterios(Criteria);
    if (OnAdicionarCriterios) OnAdicionarCriterios(this, Criteria);
}

void TfmeCustomFiltrosProduto::CriterioProcura(ICriteria& Criteria, const QString& ColunaCodigo) {
    const QString texto = edtProcura->Text().trimmed().toUpper();
    if (texto.isEmpty()) return;
    const int campo = cboCampo->currentIndex();
    Criteria.Add(Restricoes->Like(campo == 0 ? ColunaCodigo : Coluna(Campos, campo), texto, ftString));
}

void TfmeCustomFiltrosProduto::CriterioInativos(ICriteria& Criteria) {
    if (cboInativos->currentIndex() > 0)
        Criteria.Add(Restricoes->Eq(QStringLiteral("p.linativo"), cboInativos->currentIndex() == 1, ftBoolean));
}

void TfmeCustomFiltrosProduto::CriterioObservacao(ICriteria& Criteria) {
    if (!chkObservacao->isChecked()) return;
    Criteria.Add(Restricoes->Like(QString::fromLatin1(ExpressaoObservacao),
                                  QString(u'%' + edtObservacao->Text() + u'%'), ftString));
}

void TfmeCustomFiltrosProduto::CriteriosCodigos(ICriteria& Criteria, bool ComMarca) {
    const struct {
        QCheckBox* Caixa;
        TztEdit* Codigo;
        const char* Coluna;
    } codigos[] = {{chkClasse, edtClasse, "p.aclasse"},
                   {chkSubclasse, edtSubclasse, "p.asubclasse"},
                   {chkFornecedor, edtFornecedor, "p.icodforn"},
                   {chkFabricante, edtFabricante, "p.fabricante_id"}};
    for (const auto& c : codigos)
        if (c.Caixa->isChecked())
            Criteria.Add(Restricoes->Eq(QString::fromLatin1(c.Coluna), TextoCodigo(c.Codigo), ftString));
    if (ComMarca) CriterioMarca(Criteria);
}

void TfmeCustomFiltrosProduto::CriterioMarca(ICriteria& Criteria) {
    if (chkMarca->isChecked())
        Criteria.Add(Restricoes->Eq(QStringLiteral("p.marca_id"), TextoCodigo(edtCodMarca), ftString));
}

void TfmeCustomFiltrosProduto::CriterioLocalizacao(ICriteria& Criteria) {
    if (chkLocalizacao->isChecked())
        Criteria.Add(
            Restricoes->Like(QStringLiteral("upper(p.alocalizacao)"), edtLocalizacao->Text().toUpper(), ftString));
}

void TfmeCustomFiltrosProduto::CriterioEmBalanco(ICriteria& Criteria) {
    if (cboEmBalanco->currentIndex() > 0)
        Criteria.Add(Restricoes->Eq(QStringLiteral("p.lbalanco"), cboEmBalanco->currentIndex() == 1, ftBoolean));
}

void TfmeCustomFiltrosProduto::CriterioComparado(ICriteria& Criteria, const QString& Coluna, int Comparador,
                                                 const QVariant& Valor1, const QVariant& Valor2) {
    if (Comparador == cmpEntre)
        Criteria.Add(Restricoes->Between(Coluna, Valor1, Valor2, ftFloat));
    else
        Criteria.Add(Restricoes->Comparar(Coluna, QString::fromLatin1(Comparadores[std::clamp(Comparador, 0, 5)]),
                                          Valor1, ftFloat));
}

void TfmeCustomFiltrosProduto::CriterioData(ICriteria& Criteria) {
    if (!chkData->isChecked()) return;
    const QString coluna = Coluna(Datas, cboData->currentIndex());
    const TDateTime dia = FromQDate(dtpDataIni->date());
    const QVariant inicio = QVariant::fromValue(StartOfTheDay(dia));
    const QVariant fimDoDia = QVariant::fromValue(EndOfTheDay(dia));
    switch (const int comparador = cboComparaData->currentIndex()) {
        case cmpIgual:
            Criteria.Add(Restricoes->Between(coluna, inicio, fimDoDia, ftDateTime));
            break;
        case cmpDiferente:
            Criteria.Add(Restricoes->Not(Restricoes->Between(coluna, inicio, fimDoDia, ftDateTime)));
            break;
        case cmpEntre:
            Criteria.Add(Restricoes->Between(
                coluna, inicio, QVariant::fromValue(EndOfTheDay(FromQDate(dtpDataFin->date()))), ftDateTime));
            break;
        default:
            Criteria.Add(
                Restricoes->Comparar(coluna, QString::fromLatin1(Comparadores[comparador]), inicio, ftDateTime));
    }
}

void TfmeCustomFiltrosProduto::CriterioTipoProduto(ICriteria& Criteria) {
    const int tipo = cboTipoProduto->currentIndex();
    if (tipo <= 0) return;
    const QString codigo = TTiposProduto::Codigo(tipo - 1);
    Criteria.Add(cboComparaTipo->currentIndex() == 1
                     ? Restricoes->Ne(QStringLiteral("p.tipoproduto"), codigo, ftString)
                     : Restricoes->Eq(QStringLiteral("p.tipoproduto"), codigo, ftString));
}

// Each item carries its column, so a descendant may offer prices of its own.
QString TfmeCustomFiltrosProduto::ColunaPreco() const { return cboPreco->currentData().toString(); }

// ---- Show and hide --------------------------------------------------------

void TfmeCustomFiltrosProduto::AtualizarOpcoesEstoque2() {
    const QSignalBlocker bloqueio(cboEstoque2);
    cboEstoque2->clear();
    cboEstoque2->addItem(QStringLiteral("Quantidade"));
    for (int i = 0; i < int(std::size(Estoques)); ++i)
        if (i != cboEstoque->currentIndex())
            cboEstoque2->addItem(QString::fromUtf8(Estoques[i].Texto), QString::fromLatin1(Estoques[i].Coluna));
    cboEstoque2->setCurrentIndex(0);
}

void TfmeCustomFiltrosProduto::AtualizarVisibilidadeEstoque() {
    const bool entre = cboComparacao->currentIndex() == cmpEntre;
    edtEstoque1->setVisible(chkEstoque->isChecked() && cboEstoque2->currentIndex() == 0);
    lblE->setVisible(edtEstoque1->isVisibleTo(this) && entre);
    edtEstoque2->setVisible(edtEstoque1->isVisibleTo(this) && entre);
}

void TfmeCustomFiltrosProduto::AplicarRegraEntre(QCheckBox* Caixa, QComboBox* Comparador, QWidget* E, QWidget* Valor2) {
    const bool entre = Caixa->isChecked() && Comparador->currentIndex() == cmpEntre;
    E->setVisible(entre);
    Valor2->setVisible(entre);
}

void TfmeCustomFiltrosProduto::MostrarLinha(QCheckBox* Caixa, std::initializer_list<QWidget*> Controles,
                                            QComboBox* Comparador, QWidget* E, QWidget* Valor2) {
    for (QWidget* w : Controles) w->setVisible(Caixa->isChecked());
    AplicarRegraEntre(Caixa, Comparador, E, Valor2);
}

void TfmeCustomFiltrosProduto::chkEstoqueClick() {
    for (QWidget* w : std::initializer_list<QWidget*>{cboEstoque, cboComparacao, cboEstoque2})
        w->setVisible(chkEstoque->isChecked());
    // Refilled first: the rule then sees "Quantidade", which the refill selects.
    AtualizarOpcoesEstoque2();
    AtualizarVisibilidadeEstoque();
}

void TfmeCustomFiltrosProduto::cboEstoqueChange() {
    AtualizarOpcoesEstoque2();
    AtualizarVisibilidadeEstoque();
}

void TfmeCustomFiltrosProduto::cboEstoque2Change() { AtualizarVisibilidadeEstoque(); }

void TfmeCustomFiltrosProduto::cboComparacaoChange() {
    cboEstoque2->setEnabled(true);
    if (cboComparacao->currentIndex() == cmpEntre) {
        cboEstoque2->setCurrentIndex(0);
        cboEstoque2->setEnabled(false);
    }
    AtualizarVisibilidadeEstoque();
}

void TfmeCustomFiltrosProduto::chkPrecoClick() {
    MostrarLinha(chkPreco, {cboComparaPreco, cboPreco, edtPreco1}, cboComparaPreco, lblE_Preco, edtPreco2);
}

void TfmeCustomFiltrosProduto::cboPrecoChange() { AplicarRegraEntre(chkPreco, cboComparaPreco, lblE_Preco, edtPreco2); }

void TfmeCustomFiltrosProduto::cboComparaPrecoChange() {
    chkPreco->setChecked(true);
    chkPrecoClick();
}

void TfmeCustomFiltrosProduto::chkDataClick() {
    MostrarLinha(chkData, {cboComparaData, cboData, dtpDataIni}, cboComparaData, lblE_Data, dtpDataFin);
}

void TfmeCustomFiltrosProduto::cboDataChange() { AplicarRegraEntre(chkData, cboComparaData, lblE_Data, dtpDataFin); }

void TfmeCustomFiltrosProduto::cboComparaDataChange() {
    chkData->setChecked(true);
    chkDataClick();
}

void TfmeCustomFiltrosProduto::cboTipoProdutoChange() {
    if (cboTipoProduto->currentIndex() == 0) cboComparaTipo->setCurrentIndex(0);
}

void TfmeCustomFiltrosProduto::cboComparaTipoChange() {
    if (cboComparaTipo->currentIndex() == 1) cboTipoProduto->setCurrentIndex(1);
}

// ---- Code boxes -----------------------------------------------------------

void TfmeCustomFiltrosProduto::edtClasseExit() { CodigoExit(int(TCodigoConProdutos::Classe)); }
void TfmeCustomFiltrosProduto::edtSubclasseExit() { CodigoExit(int(TCodigoConProdutos::SubClasse)); }
void TfmeCustomFiltrosProduto::edtFornecedorExit() { CodigoExit(int(TCodigoConProdutos::Fornecedor)); }
void TfmeCustomFiltrosProduto::edtFabricanteExit() { CodigoExit(int(TCodigoConProdutos::Fabricante)); }
void TfmeCustomFiltrosProduto::edtCodMarcaExit() { CodigoExit(int(TCodigoConProdutos::Marca)); }

void TfmeCustomFiltrosProduto::CodigoExit(int Tipo) {
    TztEdit* codigos[] = {edtClasse, edtSubclasse, edtFornecedor, edtFabricante, edtCodMarca};
    TztEdit* nomes[] = {edtNomeClasse, edtNomeSubClasse, edtNomeForn, edtNomeFabr, edtDescricaoMarca};
    QCheckBox* caixas[] = {chkClasse, chkSubclasse, chkFornecedor, chkFabricante, chkMarca};
    if (codigos[Tipo]->Text().trimmed().isEmpty()) return;
    const int codigo = int(codigos[Tipo]->AsInteger());
    QString nome;
    const bool existe = NomeDoCodigo(TCodigoConProdutos(Tipo), codigo, nome);
    caixas[Tipo]->setChecked(existe);
    if (existe)
        nomes[Tipo]->SetText(nome);
    else
        nomes[Tipo]->SetText(codigo != 0 ? NaoCadastrado(TCodigoConProdutos(Tipo)) : QString());
}

void TfmeCustomFiltrosProduto::edtClasseKeyDown(Word& Key, TShiftState) {
    if (Key == VK_F3) spdFindClasses->Click();
}
void TfmeCustomFiltrosProduto::edtSubclasseKeyDown(Word& Key, TShiftState) {
    if (Key == VK_F3) spdFindSubClasses->Click();
}
void TfmeCustomFiltrosProduto::edtFornecedorKeyDown(Word& Key, TShiftState) {
    if (Key == VK_F3) spdFindFornecedor->Click();
}
void TfmeCustomFiltrosProduto::edtFabricanteKeyDown(Word& Key, TShiftState) {
    if (Key == VK_F3) spdFindFabricante->Click();
}
void TfmeCustomFiltrosProduto::edtCodMarcaKeyDown(Word& Key, TShiftState) {
    if (Key == VK_F3) spdFindMarca->Click();
}

bool TfmeCustomFiltrosProduto::eventFilter(QObject* Alvo, QEvent* Evento) {
    if (Evento->type() != QEvent::KeyPress) return TFrame::eventFilter(Alvo, Evento);
    const auto* tecla = static_cast<QKeyEvent*>(Evento);
    Word key = VirtualKey(tecla->key());
    const TShiftState shift = ShiftState(tecla->modifiers());
    const struct {
        TztEdit* Codigo;
        void (TfmeCustomFiltrosProduto::*KeyDown)(Word&, TShiftState);
    } caixas[] = {{edtClasse, &TfmeCustomFiltrosProduto::edtClasseKeyDown},
                  {edtSubclasse, &TfmeCustomFiltrosProduto::edtSubclasseKeyDown},
                  {edtFornecedor, &TfmeCustomFiltrosProduto::edtFornecedorKeyDown},
                  {edtFabricante, &TfmeCustomFiltrosProduto::edtFabricanteKeyDown},
                  {edtCodMarca, &TfmeCustomFiltrosProduto::edtCodMarcaKeyDown}};
    for (const auto& c : caixas)
        if (Alvo == c.Codigo && key == VK_F3) {
            Guard([&] { (this->*c.KeyDown)(key, shift); });
            return true;
        }
    return TFrame::eventFilter(Alvo, Evento);
}

void TfmeCustomFiltrosProduto::spdFindClassesClick() { PesquisarCodigo(int(TCodigoConProdutos::Classe)); }
void TfmeCustomFiltrosProduto::spdFindSubClassesClick() { PesquisarCodigo(int(TCodigoConProdutos::SubClasse)); }
void TfmeCustomFiltrosProduto::spdFindFornecedorClick() { PesquisarCodigo(int(TCodigoConProdutos::Fornecedor)); }
void TfmeCustomFiltrosProduto::spdFindFabricanteClick() { PesquisarCodigo(int(TCodigoConProdutos::Fabricante)); }
void TfmeCustomFiltrosProduto::spdFindMarcaClick() { PesquisarCodigo(int(TCodigoConProdutos::Marca)); }

void TfmeCustomFiltrosProduto::PesquisarCodigo(int Tipo) {
    static const char* const Direitos[] = {"CLASSES", "SUBCLASSES", "FORNECEDORES", "FORNECEDORES", "MARCAS"};
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QString::fromLatin1(Direitos[Tipo])))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    IBundlePtr dados;
    bool ok = false;
    QString chaveNome = QStringLiteral("descricao");
    switch (TCodigoConProdutos(Tipo)) {
        case TCodigoConProdutos::Classe:
            ok = TfrmDlgPesquisaClasse::Pesquisar(dados);
            break;
        case TCodigoConProdutos::SubClasse:
            ok = TfrmDlgPesquisaSubClasse::Pesquisar(dados);
            break;
        case TCodigoConProdutos::Marca:
            ok = TfrmDlgPesquisaMarcas::Pesquisar(dados);
            break;
        default: {
            const bool fornecedor = TCodigoConProdutos(Tipo) == TCodigoConProdutos::Fornecedor;
            ok = TfrmDlgPesquisaForn::PesquisarComFiltro(
                dados,
                QStringLiteral("%1=True;")
                    .arg(fornecedor ? QStringLiteral("ExibirFornecedores") : QStringLiteral("ExibirFabricantes")),
                true);
            chaveNome = QStringLiteral("nome");
        }
    }
    if (!ok) return;
    TztEdit* codigos[] = {edtClasse, edtSubclasse, edtFornecedor, edtFabricante, edtCodMarca};
    TztEdit* nomes[] = {edtNomeClasse, edtNomeSubClasse, edtNomeForn, edtNomeFabr, edtDescricaoMarca};
    codigos[Tipo]->SetAsInteger(dados->GetString(QStringLiteral("codigo")).toLongLong());
    nomes[Tipo]->SetText(dados->GetString(chaveNome));
}
