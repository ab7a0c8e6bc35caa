/*
 * Builds a panel of tick-and-code rows and turns the ticked ones into one parameter array for a
 * sector stock report. The constructor creates the widgets, then fills the sector list. The group,
 * subgroup, manufacturer and brand rows share one table, FFiltros, which drives their lookups,
 * search buttons, F3 handling and final checks, while the product row has its own path through
 * ProdutoDigitado. Leaving a code field only refreshes the description beside it; ObterParametros
 * looks the ticked codes up again and throws at the first one it cannot resolve.
 */
#include "fmDlgParamRelDemonstEstoquePorSetor.h"

#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmBaseProdutos.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmFornecedores.h>
#include <dmMarcas.h>
#include <dmProdClasses.h>
#include <fmDlgPesquisaClasse.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgPesquisaMarcas.h>
#include <fmDlgPesquisaProduto.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uDemonstrativosSetor.h>
#include <uUtilidades.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgParamRelDemonstEstoquePorSetor_impl {

// A search's chosen code and description into the row's fields.
void Escolhido(const IBundlePtr& Dados, TztEdit& Codigo, TztEdit& Descricao, const char* CampoDescricao) {
    // The description's field name varies with the search, "nome" for manufacturers and
    // "descricao" for the others, so the caller passes it. Dados must not be null, which the
    // callers test first.
    Codigo.SetText(Dados->GetString(QStringLiteral("codigo")));
    Descricao.SetText(Dados->GetString(QLatin1String(CampoDescricao)));
}

}  // namespace fmDlgParamRelDemonstEstoquePorSetor_impl

using namespace fmDlgParamRelDemonstEstoquePorSetor_impl;

// The order of the last two calls matters: CriarComponentes creates dlcbSetores, which
// CarregarSetores then fills. An empty Caption leaves the form's caption as it was.
TfrmDlgParamRelDemonstEstoquePorSetor::TfrmDlgParamRelDemonstEstoquePorSetor(QWidget* Owner, int Tipo,
                                                                             const QString& Caption)
    : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelDemonstEstoquePorSetor"));
    SetKeyPreview(true);
    if (!Caption.isEmpty()) SetCaption(Caption);
    CriarComponentes(Tipo);
    CarregarSetores();
}

TfrmDlgParamRelDemonstEstoquePorSetor* TfrmDlgParamRelDemonstEstoquePorSetor::CreateComTipo(QWidget* Owner, int Tipo,
                                                                                          const QString& Caption) {
    return TForm::Create<TfrmDlgParamRelDemonstEstoquePorSetor>(Owner, Tipo, Caption);
}

void TfrmDlgParamRelDemonstEstoquePorSetor::CriarComponentes(int Tipo) {
    SetClientSize(560, Tipo == 1 ? 250 : 330);
    // Both ends start at the same day, so the period first covers today alone.
    const QVariant hoje = QVariant::fromValue(Date());
    fmePeriodo1->SetDataInicial(hoje);
    fmePeriodo1->SetDataFinal(hoje);
    pnlFiltros = new QWidget(Corpo());
    pnlFiltros->setObjectName(QStringLiteral("pnlFiltros"));
    auto* g = new QGridLayout(pnlFiltros);
    g->setContentsMargins(0, 0, 0, 0);

    chkSetor = new QCheckBox(QStringLiteral("Setor"), pnlFiltros);
    chkSetor->setObjectName(QStringLiteral("chkSetor"));
    dlcbSetores = new QComboBox(pnlFiltros);
    dlcbSetores->setObjectName(QStringLiteral("dlcbSetores"));
    g->addWidget(chkSetor, 0, 0);
    g->addWidget(dlcbSetores, 0, 1, 1, 3);

    // Builds one row of the grid and hands the new widgets back through the pointer references, so
    // the members are set only once it has run. With Nome "Marca" the objects are named chkMarca,
    // edtCodMarca and spdFindMarca.
    const auto linha = [&](int L, const QString& Rotulo, const QString& Nome, const QString& NomeDescricao,
                           QCheckBox*& Marca, TztEdit*& Codigo, TztEdit*& Descricao, QToolButton*& Busca) {
        Marca = new QCheckBox(Rotulo, pnlFiltros);
        Marca->setObjectName(QStringLiteral("chk") + Nome);
        Codigo = new TztEdit(pnlFiltros, QStringLiteral("edtCod") + Nome);
        Codigo->setMaximumWidth(110);
        Busca = BotaoPesquisa(*pnlFiltros, QStringLiteral("spdFind") + Nome, QString());
        Descricao = CampoDescricao(*pnlFiltros, NomeDescricao);
        g->addWidget(Marca, L, 0);
        g->addWidget(Codigo, L, 1);
        g->addWidget(Busca, L, 2);
        g->addWidget(Descricao, L, 3);
    };
    linha(1, QStringLiteral("Produto"), QStringLiteral("Produto"), QStringLiteral("edtDescricaoProd"), chkProduto,
          edtCodigoProduto, edtDescricaoProd, spdFindProduto);
    // The row builder has just named this field edtCodProduto; it is renamed here to match its
    // member.
    edtCodigoProduto->setObjectName(QStringLiteral("edtCodigoProduto"));
    edtCodigoProduto->SetMaxLength(100);
    linha(2, QStringLiteral("&Grupo"), QStringLiteral("Classe"), QStringLiteral("edtDescClasse"), chkClasse, edtCodClasse,
          edtDescClasse, spdFindClasse);
    linha(3, QStringLiteral("&SubGrupo"), QStringLiteral("SubClasse"), QStringLiteral("edtDescSubClasse"), chkSubClasse,
          edtCodSubClasse, edtDescSubClasse, spdFindSubClasse);
    linha(4, QStringLiteral("&Fabricante"), QStringLiteral("Fabricante"), QStringLiteral("edtNomeFabricante"),
          chkFabricante, edtCodFabricante, edtNomeFabricante, spdFindFabricante);
    linha(5, QStringLiteral("&Marca"), QStringLiteral("Marca"), QStringLiteral("edtDescMarca"), chkMarca, edtCodMarca,
          edtDescMarca, spdFindMarca);
    g->setColumnStretch(3, 1);
    chkAgrupar = new QCheckBox(QStringLiteral("Agrupar por Grupo de Produtos"), Corpo());
    chkAgrupar->setObjectName(QStringLiteral("chkAgrupar"));

    // The entries copy the widget pointers, so this must come after the rows are built. The order
    // group, subgroup, manufacturer, brand is relied on by ObterParametros, which pairs entries
    // with report fields by position.
    FFiltros = {
        {chkClasse, edtCodClasse, edtDescClasse, spdFindClasse, &TProdClasses::ObterDescricao,
         [this] {
             IBundlePtr d;
             if (TfrmDlgPesquisaClasse::Pesquisar(d) && d) Escolhido(d, *edtCodClasse, *edtDescClasse, "descricao");
         },
         "Informe um grupo de produtos válido e tente novamente"},
        {chkSubClasse, edtCodSubClasse, edtDescSubClasse, spdFindSubClasse, &TProdSubClasses::ObterDescricao,
         [this] {
             IBundlePtr d;
             if (TfrmDlgPesquisaSubClasse::Pesquisar(d) && d) Escolhido(d, *edtCodSubClasse, *edtDescSubClasse, "descricao");
         },
         "Informe um subgrupo de produtos válido e tente novamente"},
        {chkFabricante, edtCodFabricante, edtNomeFabricante, spdFindFabricante, &TFornecedores::ObterNome,
         [this] {
             // The filter text comes out as "ExibirFabricantes=True;". Manufacturers are looked up
             // in the supplier registry, hence the supplier search and TFornecedores::ObterNome in
             // this entry.
             IBundlePtr d;
             if (TfrmDlgPesquisaForn::PesquisarComFiltro(d, QStringLiteral("%1=True;").arg(QStringLiteral("ExibirFabricantes")),
                                                         false) &&
                 d)
                 Escolhido(d, *edtCodFabricante, *edtNomeFabricante, "nome");
         },
         "Informe um fabricante válido e tente novamente"},
        {chkMarca, edtCodMarca, edtDescMarca, spdFindMarca, &TMarcas::ObterDescricao,
         [this] {
             IBundlePtr d;
             if (TfrmDlgPesquisaMarcas::Pesquisar(d) && d) Escolhido(d, *edtCodMarca, *edtDescMarca, "descricao");
         },
         "Informe uma marca válida e tente novamente"},
    };
    // The handlers capture f by value, so each keeps its own copy of the entry and does not depend
    // on the loop variable or on the vector's storage.
    for (const TFiltro& f : FFiltros) {
        f.Codigo->SetEditStyle(esInteger);
        f.Codigo->SetText(QStringLiteral("000"));
        // Leaving a code shows what it names and ticks nothing.
        Ligar(f.Codigo, &TztCustomEdit::Exit, this, [f] {
            QString descricao;
            f.Descrever(int(f.Codigo->AsInteger()), descricao);
            f.Descricao->SetText(descricao);
        });
        Ligar(f.Busca, &QToolButton::clicked, this, [f] { f.Buscar(); });
    }
    Ligar(edtCodigoProduto, &TztCustomEdit::Exit, this, &TfrmDlgParamRelDemonstEstoquePorSetor::edtCodigoProdutoExit);
    Ligar(spdFindProduto, &QToolButton::clicked, this, [this] {
        IBundlePtr d;
        // A cancelled search leaves both product fields as they were.
        if (!TfrmDlgPesquisaProduto::Pesquisar(d, 10) || !d) return;
        edtCodigoProduto->SetText(d->GetString(QStringLiteral("ident")));
        edtDescricaoProd->SetText(d->GetString(QStringLiteral("descricao")));
    });
    Ligar(chkProduto, &QCheckBox::toggled, this, [this](bool) { chkProdutoClick(); });

    // The cast relies on the body's layout being a vertical box. The panel goes in at position 1
    // and the grouping box at 2, directly below it.
    auto* corpo = static_cast<QVBoxLayout*>(Corpo()->layout());
    corpo->setContentsMargins(12, 8, 12, 4);
    corpo->insertWidget(1, pnlFiltros);
    corpo->insertWidget(2, chkAgrupar);
    // Any type other than 1 or 2 shows both the period and the grouping.
    if (Tipo == 1) {
        fmePeriodo1->hide();
        chkAgrupar->hide();
    } else if (Tipo == 2) {
        chkAgrupar->hide();
    }
}

void TfrmDlgParamRelDemonstEstoquePorSetor::CarregarSetores() {
    for (const auto& [id, nome] : uDemonstrativosSetor::Setores(Config && Config->GetPermiteEmissaoRomaneio()))
        dlcbSetores->addItem(nome, id);
    // When no sector has the id 1, findData gives -1 and the list is left with nothing selected;
    // ObterParametros then refuses a ticked sector until one is chosen.
    dlcbSetores->setCurrentIndex(dlcbSetores->findData(1));
}

// A ticked product disables the tick, code and search button of the four other rows. Their ticks
// and codes are kept, not cleared.
void TfrmDlgParamRelDemonstEstoquePorSetor::chkProdutoClick() {
    const bool livres = !chkProduto->isChecked();
    for (const TFiltro& f : FFiltros)
        for (QWidget* w : std::initializer_list<QWidget*>{f.Marca, f.Codigo, f.Busca}) w->setEnabled(livres);
}

QString TfrmDlgParamRelDemonstEstoquePorSetor::ProdutoDigitado(QString* Descricao) {
    const QString texto = edtCodigoProduto->Text().trimmed();
    if (texto.isEmpty()) return {};
    // The first that finds it: the reference where the company identifies
    // products by it, the barcode where the station reads them, the code.
    TBaseProdutos produtos;
    const bool achou = (Config && Config->GetReferenciaOuCodigo() && produtos.LocalizarPorReferencia(texto)) ||
                       (GetLocalConfig().GetUsarCodBarras() && produtos.LocalizarPorCodBarras(texto)) ||
                       produtos.FindByKey(texto);
    if (!achou) return {};
    // Written only when a product was found; otherwise the caller's string stays untouched.
    if (Descricao) *Descricao = produtos.GetDescricao();
    // Returns the product's registered code, not the typed text, so a reference or barcode also
    // reaches the report as a code.
    return produtos.GetCodProduto();
}

void TfrmDlgParamRelDemonstEstoquePorSetor::edtCodigoProdutoExit() {
    if (edtCodigoProduto->Text().trimmed().isEmpty()) {
        edtDescricaoProd->SetText(QString());
        return;
    }
    QString descricao;
    // The condition is evaluated first, so descricao is already filled when it is chosen as the
    // text.
    edtDescricaoProd->SetText(ProdutoDigitado(&descricao).isEmpty() ? QString::fromUtf8("(PRODUTO NÃO CADASTRADO)")
                                                                     : descricao);
}

// Checks the sector, then the product, then the four rows. Each refusal moves the focus to the
// field concerned before throwing, and Parametros is assigned only at the end, so a refusal leaves
// it unchanged.
void TfrmDlgParamRelDemonstEstoquePorSetor::ObterParametros(QVariant& Parametros) {
    uDemonstrativosSetor::TFiltrosSetor f;
    if (chkSetor->isChecked()) {
        if (dlcbSetores->currentIndex() < 0) {
            dlcbSetores->setFocus();
            throw uAppCore::EValidationError(QString::fromUtf8("Informe um setor válido e tente novamente"));
        }
        f.Setor = dlcbSetores->currentData();
    }
    if (chkProduto->isChecked()) {
        // Looked up afresh from the field's current text, without relying on the description shown
        // when it was last left.
        const QString codigo = ProdutoDigitado();
        if (codigo.isEmpty()) {
            edtCodigoProduto->setFocus();
            throw uAppCore::EValidationError(QString::fromUtf8("Informe um produto válido e tente novamente"));
        }
        f.Produto = codigo;
    }
    // Must match FFiltros in order and length: index 2, for example, is the manufacturer in both.
    // A row added to one alone would file codes under the wrong field or run past this array.
    QVariant* valores[] = {&f.Classe, &f.SubClasse, &f.Fabricante, &f.Marca};
    for (std::size_t i = 0; i < FFiltros.size(); ++i) {
        const TFiltro& filtro = FFiltros[i];
        if (!filtro.Marca->isChecked()) continue;
        QString descricao;
        // Only the lookup's result matters here; the description is discarded.
        if (!filtro.Descrever(int(filtro.Codigo->AsInteger()), descricao)) {
            filtro.Codigo->setFocus();
            throw uAppCore::EValidationError(QString::fromUtf8(filtro.Erro));
        }
        *valores[i] = filtro.Codigo->AsInteger();
    }
    // isHidden reports an explicit hide, unlike isVisible, which is also false while the parent is
    // not shown. A report type without the grouping therefore gets false whatever the box holds.
    f.AgruparPorClasse = !chkAgrupar->isHidden() && chkAgrupar->isChecked();
    Parametros = f.Parametros();
}

void TfrmDlgParamRelDemonstEstoquePorSetor::FormKeyDown(Word& Key, TShiftState Shift) {
    // The inherited handler goes first, and F3 is then tested on whatever it left in Key.
    TfrmDlgParamRelPeriodo::FormKeyDown(Key, Shift);
    if (Key != VK_F3 || Shift != 0) return;
    if (edtCodigoProduto->hasFocus()) {
        // Zeroing Key marks the keystroke as handled.
        Key = 0;
        spdFindProduto->click();
        return;
    }
    for (const TFiltro& f : FFiltros)
        if (f.Codigo->hasFocus()) {
            Key = 0;
            f.Buscar();
            return;
        }
}
