/*
 * Adds to the shared product filter frame a row for each of six product codes and a row with two
 * yes/no choices, and rebuilds the condition with its own set of restrictions. The constructor
 * creates the code rows from one table below the inherited rows, then the comparator handlers set
 * what the code boxes accept. Find buttons, clicked or reached through F3, fill a box from a
 * search dialog. AdicionarCriterios empties the criteria it receives and adds inherited and new
 * restrictions together, so an inherited filter has to be called there to count.
 */
#include "frFiltrosManProdutos.h"

#include "fmDlgPesquisaANP.h"
#include "fmDlgPesquisaCST.h"
#include "fmDlgPesquisaCSTIPI.h"
#include "fmDlgPesquisaCodigoNCM.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uCriteriaImpl.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace frFiltrosManProdutos_impl {

// The search field list of this frame, by position.
const struct {
    // Texto is the label shown in the list; Coluna travels as the item's data, and the search text
    // is compared with that column.
    const char *Texto, *Coluna;
} CamposMan[] = {{"Código", "p.acodproduto"},
                 {"Descrição", "p.adescricao"},
                 {"Código de Barras", "p.acodbarras"},
                 {"Referência", "p.areferencia"},
                 {"Marca (Será removido em breve)", "p.marca"}};

// Stock columns by cboEstoque position, so this order must follow that list: position 2 compares
// p.npontoressup.
const char* const EstoquesMan[] = {"p.nestoquemin", "p.nestoquemax", "p.npontoressup", "p.nestoqatual"};

// Positions in the list NovoComparadorCodigo fills. They differ from the inherited TComparador,
// where position 1 means "greater" and not "different", so the two must not be mixed.
enum { cmpIgualA, cmpDiferenteDe, cmpSemelhanteA };

QComboBox* NovoComparadorCodigo(QWidget* Pai, const char* Nome) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QString::fromLatin1(Nome));
    c->addItems({QStringLiteral("Igual à..."), QStringLiteral("Diferente de..."), QStringLiteral("Semelhante à...")});
    c->setCurrentIndex(cmpIgualA);
    return c;
}

// AdicionarCriterios reads this list by position: 0 adds no restriction, 1 asks for true and 2 for
// false. Reordering the texts would change the filter.
QComboBox* NovaEscolhaFlag(QWidget* Pai, const char* Nome) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QString::fromLatin1(Nome));
    c->addItems({QStringLiteral("(Sem Filtro)"), QStringLiteral("Sim"), QStringLiteral("Não")});
    return c;
}

// The box's limit and characters for its comparator.
void AplicarComparador(TztEdit* Caixa, const QComboBox* Comparador, int Tamanho, int TamanhoSemelhante) {
    // Only the "Semelhante" comparator takes "%", and its longer limit leaves room for those
    // wildcards beside the digits: the NCM box goes from 8 to 13 characters.
    const bool semelhante = Comparador->currentIndex() == cmpSemelhanteA;
    Caixa->SetMaxLength(semelhante ? TamanhoSemelhante : Tamanho);
    Caixa->SetAcceptChars(semelhante ? QStringLiteral("0123456789%") : QStringLiteral("0123456789"));
    // Going back to a shorter limit cuts text that was already there: thirteen digits in the NCM
    // box become the first eight.
    if (Caixa->Text().size() > Caixa->maxLength()) Caixa->SetText(Caixa->Text().left(Caixa->maxLength()));
}

// Having no logged user counts as having no right; the null test comes first so the permissions
// are not read through a null pointer. Callers run this before opening their dialog, so a refusal
// shows nothing to search.
void ExigirConsulta(const char* Direito) {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QLatin1String(Direito)))
        throw ESecurityError(QStringLiteral("Acesso negado"));
}

}  // namespace frFiltrosManProdutos_impl

using namespace frFiltrosManProdutos_impl;

TfmeFiltrosManProdutos::TfmeFiltrosManProdutos(QWidget* Owner) : TfmeCustomFiltrosProduto(Owner) {
    setObjectName(QStringLiteral("fmeFiltrosManProdutos"));
    {
        // Emptying and refilling the list moves its current index; with signals blocked, no
        // handler runs against a half-filled list.
        const QSignalBlocker bloqueio(cboCampo);
        // Read before clear(), which resets the index to -1, so that the position chosen by the
        // base survives the change of list.
        const int atual = cboCampo->currentIndex();
        cboCampo->clear();
        for (const auto& c : CamposMan) cboCampo->addItem(QString::fromUtf8(c.Texto), QString::fromLatin1(c.Coluna));
        cboCampo->setCurrentIndex(atual);
    }
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    // One entry per code row. The last four members point to this frame's own fields, so the loop
    // below both creates each control and stores it; a null PBusca means a row without a find
    // button.
    const struct {
        const char *Caixa, *Texto, *Comparador, *Codigo, *Busca;
        int Tamanho;
        bool SoDigitos;
        QCheckBox** PCaixa;
        QComboBox** PComparador;
        TztEdit** PCodigo;
        TSpeedButton** PBusca;
    } linhas[] = {
        {"chkNCM", "NCM", "cboComparaNCM", "edtNCM", "spdFindNCM", 8, true, &chkNCM, &cboComparaNCM, &edtNCM,
         &spdFindNCM},
        {"chkCSTIcms", "CST (ICMS)", "cboComparaCSTIcms", "edtCSTIcms", "spdFindCstIcms", 3, true, &chkCSTIcms,
         &cboComparaCSTIcms, &edtCSTIcms, &spdFindCstIcms},
        {"chkCSTIpi", "CST (IPI)", "cboComparaCSTIpi", "edtCSTIpi", "spdFindCSTIPI", 2, true, &chkCSTIpi,
         &cboComparaCSTIpi, &edtCSTIpi, &spdFindCSTIPI},
        {"chkANP", "ANP", "cboComparaANP", "edtANP", "spdFindANP", 9, true, &chkANP, &cboComparaANP, &edtANP,
         &spdFindANP},
        {"chkCEST", "CEST", "cboComparaCEST", "edtCEST", nullptr, 7, true, &chkCEST, &cboComparaCEST, &edtCEST,
         nullptr},
        {"chkFCI", "FCI", "cboComparaFCI", "edtFCI", nullptr, 0, false, &chkFCI, &cboComparaFCI, &edtFCI, nullptr},
    };
    // Starts at the first row after those the base has laid out, so nothing inherited is covered.
    int linha = GradeDireita()->rowCount();
    for (const auto& l : linhas) {
        *l.PCaixa = new QCheckBox(QString::fromUtf8(l.Texto), this);
        (*l.PCaixa)->setObjectName(QString::fromLatin1(l.Caixa));
        *l.PComparador = NovoComparadorCodigo(this, l.Comparador);
        TztEdit* codigo = *l.PCodigo = new TztEdit(this, QString::fromLatin1(l.Codigo));
        codigo->SetMaxLength(l.Tamanho);
        if (l.SoDigitos) codigo->SetAcceptChars(QStringLiteral("0123456789%"));
        codigo->setFixedWidth(l.SoDigitos ? 130 : 260);
        auto* controles = new QHBoxLayout;
        controles->setSpacing(4);
        controles->addWidget(*l.PComparador);
        controles->addWidget(codigo);
        if (l.PBusca) {
            // Only boxes with a find button are watched, since the F3 key handled in eventFilter
            // has nothing to click in the others.
            codigo->installEventFilter(this);
            auto* busca = *l.PBusca = new TSpeedButton(this, QString::fromLatin1(l.Busca));
            busca->SetGlyph(lupa);
            if (lupa.isNull()) busca->SetCaption(QStringLiteral("…"));
            busca->setFixedSize(24, 22);
            // Clicking the button leaves the keyboard focus where it was, and Tab skips it.
            busca->setFocusPolicy(Qt::NoFocus);
            controles->addWidget(busca);
        }
        controles->addStretch();
        GradeDireita()->addWidget(*l.PCaixa, linha, 0);
        GradeDireita()->addLayout(controles, linha, 1);
        ++linha;
    }
    // Both choices share one grid row: the first label sits in column 0, and its list, the second
    // label and the second list share column 1.
    cboVendaFracionada = NovaEscolhaFlag(this, "cboVendaFracionada");
    cboPesavel = NovaEscolhaFlag(this, "cboPesavel");
    auto* flags = new QHBoxLayout;
    flags->setSpacing(4);
    auto* rotuloPesavel = new QLabel(QStringLiteral("Pesável"), this);
    rotuloPesavel->setBuddy(cboPesavel);
    flags->addWidget(cboVendaFracionada);
    flags->addSpacing(16);
    flags->addWidget(rotuloPesavel);
    flags->addWidget(cboPesavel);
    flags->addStretch();
    auto* rotuloFrac = new QLabel(QStringLiteral("Venda Fracionada"), this);
    rotuloFrac->setBuddy(cboVendaFracionada);
    GradeDireita()->addWidget(rotuloFrac, linha, 0);
    GradeDireita()->addLayout(flags, linha, 1);

    // FCI has no handler here: its box accepts the same input under every comparator, as set in
    // the loop above.
    Ligar(cboComparaNCM, &QComboBox::currentIndexChanged, this, [this] { cboComparaNCMChange(); });
    Ligar(cboComparaCSTIcms, &QComboBox::currentIndexChanged, this, [this] { cboComparaCSTIcmsChange(); });
    Ligar(cboComparaCSTIpi, &QComboBox::currentIndexChanged, this, [this] { cboComparaCSTIpiChange(); });
    Ligar(cboComparaANP, &QComboBox::currentIndexChanged, this, [this] { cboComparaANPChange(); });
    Ligar(cboComparaCEST, &QComboBox::currentIndexChanged, this, [this] { cboComparaCESTChange(); });
    Ligar(spdFindNCM, &QToolButton::clicked, this, [this] { Guard([this] { spdFindNCMClick(); }); });
    Ligar(spdFindANP, &QToolButton::clicked, this, [this] { Guard([this] { spdFindANPClick(); }); });
    Ligar(spdFindCstIcms, &QToolButton::clicked, this, [this] { Guard([this] { spdFindCstIcmsClick(); }); });
    Ligar(spdFindCSTIPI, &QToolButton::clicked, this, [this] { Guard([this] { spdFindCSTIPIClick(); }); });
    // The lists reached position 0 before the handlers were connected, so no signal has applied
    // the rules yet. These calls do, replacing the digits plus "%" set in the loop with digits
    // alone.
    cboComparaNCMChange();
    cboComparaCSTIcmsChange();
    cboComparaCSTIpiChange();
    cboComparaANPChange();
    cboComparaCESTChange();
    // A virtual call made while the base constructor runs cannot reach this class's override, so
    // it is applied here, once the frame is built.
    AtualizarVisibilidadeEstoque();
}

void TfmeFiltrosManProdutos::cboComparaNCMChange() { AplicarComparador(edtNCM, cboComparaNCM, 8, 13); }
void TfmeFiltrosManProdutos::cboComparaCSTIcmsChange() { AplicarComparador(edtCSTIcms, cboComparaCSTIcms, 3, 6); }
void TfmeFiltrosManProdutos::cboComparaCSTIpiChange() { AplicarComparador(edtCSTIpi, cboComparaCSTIpi, 2, 4); }
void TfmeFiltrosManProdutos::cboComparaANPChange() { AplicarComparador(edtANP, cboComparaANP, 9, 15); }
void TfmeFiltrosManProdutos::cboComparaCESTChange() { AplicarComparador(edtCEST, cboComparaCEST, 7, 12); }

// A search that returns false leaves the box as it was. Filling the box does not tick chkNCM here,
// and the restriction depends on that tick.
void TfmeFiltrosManProdutos::spdFindNCMClick() {
    ExigirConsulta("MAN_NCM");
    IBundlePtr dados;
    if (TfrmDlgPesquisaCodigoNCM::Pesquisar(dados)) edtNCM->SetText(dados->GetString(QStringLiteral("codigo")));
}

void TfmeFiltrosManProdutos::spdFindANPClick() {
    ExigirConsulta("ANP");
    IBundlePtr dados;
    if (TfrmDlgPesquisaANP::Pesquisar(dados)) edtANP->SetText(dados->GetString(QStringLiteral("codigo")));
}

void TfmeFiltrosManProdutos::spdFindCstIcmsClick() {
    QString cst;
    if (TfrmDlgPesquisaCST::Selecionar(cst)) edtCSTIcms->SetText(cst);
}

void TfmeFiltrosManProdutos::spdFindCSTIPIClick() {
    QString cst;
    if (TfrmDlgPesquisaCSTIPI::SelecionarPorTipo(cst, 1)) edtCSTIpi->SetText(cst);
}

void TfmeFiltrosManProdutos::AtualizarVisibilidadeEstoque() {
    // Set before the base call, so the base works with position 0. The test also stops a loop: if
    // a handler of this change comes back here, the index is already 0.
    if (cboEstoque2->currentIndex() != 0) cboEstoque2->setCurrentIndex(0);
    TfmeCustomFiltrosProduto::AtualizarVisibilidadeEstoque();
    // Must follow the base call, which could otherwise show the list again. Stock is compared here
    // with the typed values only.
    cboEstoque2->hide();
}

bool TfmeFiltrosManProdutos::eventFilter(QObject* Alvo, QEvent* Evento) {
    // The type is tested first because the cast is valid only for key events.
    if (Evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_F3) {
        const struct {
            TztEdit* Caixa;
            TSpeedButton* Busca;
        } caixas[] = {{edtNCM, spdFindNCM}, {edtCSTIcms, spdFindCstIcms}, {edtCSTIpi, spdFindCSTIPI}, {edtANP, spdFindANP}};
        for (const auto& c : caixas)
            if (Alvo == c.Caixa) {
                // Goes through the button's clicked signal, so F3 gets the same Guard and the same
                // permission test as the mouse. Returning true then keeps the key from the box and
                // from the base filter.
                c.Busca->click();
                return true;
            }
    }
    return TfmeCustomFiltrosProduto::eventFilter(Alvo, Evento);
}

void TfmeFiltrosManProdutos::AdicionarCriterios(ICriteria& Criteria) {
    // Drops whatever was added before this step; restrictions added later, such as those of
    // OnAdicionarCriterios, stay.
    Criteria.Clear();
    // Typed "  arroz " is searched as "ARROZ"; a box with only spaces adds nothing.
    const QString texto = edtProcura->Text().trimmed().toUpper();
    if (!texto.isEmpty())
        Criteria.Add(Restricoes->Like(cboCampo->currentData().toString(), texto));
    CriterioInativos(Criteria);
    CriterioObservacao(Criteria);
    // ComMarca is false because the brand is handled by the separate CriterioMarca call below.
    CriteriosCodigos(Criteria, false);
    CriterioLocalizacao(Criteria);
    CriterioMarca(Criteria);
    CriterioEmBalanco(Criteria);
    // The clamp keeps the index inside the four columns, so an empty selection (-1) uses the
    // first, p.nestoquemin.
    if (chkEstoque->isChecked())
        CriterioComparado(Criteria, QLatin1String(EstoquesMan[std::clamp(cboEstoque->currentIndex(), 0, 3)]),
                          cboComparacao->currentIndex(), edtEstoque1->AsFloat(), edtEstoque2->AsFloat());
    CriterioData(Criteria);
    if (chkPreco->isChecked())
        CriterioComparado(Criteria, ColunaPreco(), cboComparaPreco->currentIndex(), edtPreco1->AsFloat(),
                          edtPreco2->AsFloat());
    CriterioTipoProduto(Criteria);
    const struct {
        QCheckBox* Caixa;
        QComboBox* Comparador;
        TztEdit* Codigo;
        const char* Coluna;
    } codigos[] = {{chkNCM, cboComparaNCM, edtNCM, "p.class_fiscal"},
                   {chkCSTIcms, cboComparaCSTIcms, edtCSTIcms, "p.asituacaotrib"},
                   {chkCSTIpi, cboComparaCSTIpi, edtCSTIpi, "p.cst_ipi"},
                   {chkANP, cboComparaANP, edtANP, "p.cod_anp"},
                   {chkCEST, cboComparaCEST, edtCEST, "p.cest"},
                   {chkFCI, cboComparaFCI, edtFCI, "p.num_fci"}};
    // The tick alone decides: a ticked row with an empty box still adds its restriction, comparing
    // with an empty text.
    for (const auto& c : codigos) {
        if (!c.Caixa->isChecked()) continue;
        const QString coluna = QLatin1String(c.Coluna);
        const QString valor = c.Codigo->Text().trimmed();
        switch (c.Comparador->currentIndex()) {
            case cmpDiferenteDe:
                Criteria.Add(Restricoes->Ne(coluna, valor));
                break;
            case cmpSemelhanteA:
                Criteria.Add(Restricoes->Like(coluna, valor));
                break;
            // Equality covers "Igual à..." and also a list with no selection (-1).
            default:
                Criteria.Add(Restricoes->Eq(coluna, valor));
        }
    }
    const struct {
        QComboBox* Escolha;
        const char* Coluna;
    } flags[] = {{cboVendaFracionada, "p.venda_frac"}, {cboPesavel, "p.lpesavel"}};
    // Choosing "Não" for "Pesável" is position 2, so 2 == 1 gives false and the restriction asks
    // for p.lpesavel equal to false. Positions 0 and -1 add nothing.
    for (const auto& f : flags)
        if (f.Escolha->currentIndex() > 0)
            Criteria.Add(Restricoes->Eq(QLatin1String(f.Coluna), f.Escolha->currentIndex() == 1, ftBoolean));
}
