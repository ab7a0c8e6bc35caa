/*
 * Collects the filters for the listings of note items, with one shared dialog and two variants,
 * for outputs and for inputs. The shared part builds the fields, resolves CFOP and product when
 * their fields are left, and packs everything into a list of six in ObterParametros. The variants
 * supply the search and check of the participant, customers for outputs and suppliers for inputs,
 * and their Abrir links the dialog to its report. Numeric fields start filled with zeros, and zero
 * means that the filter is off.
 */
#include "fmDlgParamRelItensNF.h"

#include "repListagemItensNF.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <dmClientes.h>
#include <dmConfigEmpresa.h>
#include <fmDlgPesquisaCFOP.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgPesquisaProduto.h>
#include <uCamposRelatorios.h>
#include <uListagemItensNF.h>
#include <uRelLucratividade.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgParamRelItensNF_impl {

// Index 0 stands for no model filter. The first two characters of the other items are the code
// that cboModeloChange and ObterParametros cut out.
const char* const ModelosINF[] = {"(Todos)",
                               "00 - Romaneio",
                               "01 - Nota Fiscal - Modelo 1",
                               "02 - Nota Fiscal ao Consumidor",
                               "37 - Cupom Fiscal",
                               "55 - Nota Fiscal Eletrônica",
                               "59 - Cupom Fiscal Eletrônico",
                               "65 - Nota Fiscal Consumidor Eletrônica"};

// Text that is empty or not a number gives 0, the same as 0000, so callers test one value to see
// whether a filter is set.
qint64 NumeroINF(const TztEdit& Edit) { return Edit.Text().trimmed().toLongLong(); }

}  // namespace fmDlgParamRelItensNF_impl

using namespace fmDlgParamRelItensNF_impl;

TfrmDlgParamRelItensNF::TfrmDlgParamRelItensNF(QWidget* Owner, const QString& Caption)
    : TfrmDlgParamRelPeriodo(Owner) {
    SetCaption(Caption);
    SetClientSize(620, 340);
    // The form has to see the keys before the focused edit does, so that FormKeyDown can answer
    // F3.
    SetKeyPreview(true);
    QWidget& c = *Corpo();
    auto* g = new QGridLayout;
    // Current grid row, shared by the two lambdas below. rotulo writes to it without moving on, so
    // the code that adds the control advances it; codigo advances it by itself.
    int L = 0;
    const auto rotulo = [&](const QString& Texto, QWidget* Controle) {
        auto* l = new QLabel(Texto, &c);
        l->setBuddy(Controle);
        g->addWidget(l, L, 0);
        return l;
    };
    cboTipoData = new QComboBox(&c);
    cboTipoData->setObjectName(QStringLiteral("cboTipoData"));
    cboTipoData->addItems({QStringLiteral("Data Emissão"), QStringLiteral("Data Ent/Sai")});
    cboTipoData->setCurrentIndex(1);
    rotulo(QStringLiteral("Tipo de Data"), cboTipoData);
    g->addWidget(cboTipoData, L++, 1, 1, 2);

    // Builds a whole search row (code, button, description) and stores the widgets through the
    // reference parameters, so the members are valid only after the call. The code edit is created
    // before rotulo, which needs it as the buddy of the label.
    const auto codigo = [&](const QString& Texto, const char* Cod, const char* Nome, const char* Busca,
                            TztEdit*& EdtCod, TztEdit*& EdtNome, QToolButton*& Btn, int Largura) {
        EdtCod = new TztEdit(&c, QLatin1String(Cod));
        EdtCod->setMaximumWidth(Largura);
        Btn = BotaoPesquisa(c, QLatin1String(Busca), QStringLiteral("Pesquisar (F3)"));
        EdtNome = CampoDescricao(c, QLatin1String(Nome));
        rotulo(Texto, EdtCod);
        g->addWidget(EdtCod, L, 1);
        g->addWidget(Btn, L, 2);
        g->addWidget(EdtNome, L, 3);
        ++L;
    };
    codigo(QStringLiteral("Participante"), "edtCodParticipante", "edtNomeParticipante", "spdFindParticipante",
           edtCodParticipante, edtNomeParticipante, spdFindParticipante, 80);
    edtCodParticipante->SetOptions(foNumeric);
    edtCodParticipante->SetMaxLength(6);
    edtCodParticipante->SetText(QStringLiteral("000000"));

    cboModelo = new QComboBox(&c);
    cboModelo->setObjectName(QStringLiteral("cboModelo"));
    for (const char* m : ModelosINF) cboModelo->addItem(QString::fromUtf8(m));
    rotulo(QStringLiteral("Modelo"), cboModelo);
    g->addWidget(cboModelo, L++, 1, 1, 3);
    edtNumDoc = new TztEdit(&c, QStringLiteral("edtNumDoc"));
    edtNumDoc->SetOptions(foNumeric);
    edtNumDoc->setMaximumWidth(100);
    edtNumDoc->SetText(QStringLiteral("000000000"));
    lblNumDoc = rotulo(QStringLiteral("Nº Documento"), edtNumDoc);
    g->addWidget(edtNumDoc, L++, 1);

    codigo(QStringLiteral("CFOP"), "edtCFOP", "edtDescCFOP", "spdFindCFOP", edtCFOP, edtDescCFOP, spdFindCFOP, 80);
    edtCFOP->SetOptions(foNumeric);
    edtCFOP->SetMaxLength(4);
    edtCFOP->SetText(QStringLiteral("0000"));
    codigo(QStringLiteral("Produto"), "edtCodigoProduto", "edtDescricaoProd", "spdFindProduto", edtCodigoProduto,
           edtDescricaoProd, spdFindProduto, 140);
    // This limit stands when no company configuration is loaded.
    edtCodigoProduto->SetMaxLength(100);
    // Shaped as the company identifies its products (code digits, reference or barcode).
    if (Config) TConfig::ConfigurarEditCodProduto(*edtCodigoProduto);
    g->setColumnStretch(3, 1);
    static_cast<QVBoxLayout*>(Corpo()->layout())->insertLayout(1, g);

    Ligar(edtCodParticipante, &TztCustomEdit::Exit, this, [this] { ValidarParticipante(); });
    Ligar(spdFindParticipante, &QToolButton::clicked, this, [this] { PesquisarParticipante(); });
    Ligar(cboModelo, &QComboBox::currentIndexChanged, this, [this](int) { cboModeloChange(); });
    Ligar(edtCFOP, &TztCustomEdit::Exit, this, &TfrmDlgParamRelItensNF::edtCFOPExit);
    Ligar(spdFindCFOP, &QToolButton::clicked, this, &TfrmDlgParamRelItensNF::spdFindCFOPClick);
    Ligar(edtCodigoProduto, &TztCustomEdit::Exit, this, &TfrmDlgParamRelItensNF::edtCodigoProdutoExit);
    Ligar(spdFindProduto, &QToolButton::clicked, this, &TfrmDlgParamRelItensNF::spdFindProdutoClick);
    // No change signal has fired for the initial item, so this call puts the document number into
    // its disabled state.
    cboModeloChange();
}

// A document number makes sense only together with a model, so the field is enabled and white from
// index 1 on, and grey for index 0 or no selection.
void TfrmDlgParamRelItensNF::cboModeloChange() {
    const bool escolhido = cboModelo->currentIndex() > 0;
    edtNumDoc->setEnabled(escolhido);
    lblNumDoc->setEnabled(escolhido);
    edtNumDoc->SetColor(escolhido ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
    const QString modelo = cboModelo->currentText().left(2);
    const int digitos = modelo == QLatin1String("37") || modelo == QLatin1String("59") ? 9 : 6;
    edtNumDoc->SetMaxLength(9);
    // The number is parsed and padded afresh, so zeros left by the previous model do not pile up:
    // 1234 becomes 000001234 for model 37 and 001234 for model 01. rightJustified does not cut, so
    // a longer number keeps all its digits.
    edtNumDoc->SetText(QString::number(NumeroINF(*edtNumDoc)).rightJustified(digitos, u'0'));
}

void TfrmDlgParamRelItensNF::edtCFOPExit() {
    QString descricao;
    if (DescricaoCFOPItensNF(edtCFOP->Text(), descricao)) {
        edtDescCFOP->SetText(descricao);
        return;
    }
    edtDescCFOP->SetText(QString::fromUtf8("CFOP NÃO CADASTRADO"));
    // An unknown code above zero takes the focus back until it is corrected; zero lets the user
    // move on.
    if (NumeroINF(*edtCFOP) > 0) edtCFOP->setFocus();
}

void TfrmDlgParamRelItensNF::edtCodigoProdutoExit() {
    // Cleared before anything else, so the code of a product found earlier cannot survive a
    // changed or emptied field.
    FProduto.clear();
    if (edtCodigoProduto->Text().trimmed().isEmpty()) {
        edtDescricaoProd->SetText(QString());
        return;
    }
    QString descricao;
    // The condition runs the search first, which fills FProduto and descricao, and only then is
    // the description read.
    edtDescricaoProd->SetText(uRelLucratividade::LocalizarProduto(edtCodigoProduto->Text(), FProduto, descricao)
                                  ? descricao
                                  : QStringLiteral("(PRODUTO NAO CADASTRADO)"));
}

void TfrmDlgParamRelItensNF::spdFindCFOPClick() {
    IBundlePtr d;
    if (!TfrmDlgPesquisaCFOP::Pesquisar(d) || !d) return;
    // The dot is removed because the field holds four digits: 5.102 becomes 5102. A cancelled
    // search has already returned and leaves both fields as they were.
    edtCFOP->SetText(d->GetString(QStringLiteral("codigo")).remove(u'.'));
    edtDescCFOP->SetText(d->GetString(QStringLiteral("descricao")));
}

void TfrmDlgParamRelItensNF::spdFindProdutoClick() {
    IBundlePtr d;
    if (!TfrmDlgPesquisaProduto::Pesquisar(d, 10) || !d) return;
    edtCodigoProduto->SetText(d->GetString(QStringLiteral("ident")));
    // Setting the text does not count as leaving the field, so the exit handler is called directly
    // to resolve FProduto and the description.
    edtCodigoProdutoExit();
}

// The base class handles the key first and may consume it, so Key is tested only afterwards. Plain
// F3 opens the search that belongs to the focused code field, and Key is zeroed to mark it as
// handled; with the focus elsewhere the key is left untouched.
void TfrmDlgParamRelItensNF::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmDlgParamRelPeriodo::FormKeyDown(Key, Shift);
    if (Key != VK_F3 || Shift != 0) return;
    if (edtCodParticipante->hasFocus())
        PesquisarParticipante();
    else if (edtCFOP->hasFocus())
        spdFindCFOPClick();
    else if (edtCodigoProduto->hasFocus())
        spdFindProdutoClick();
    else
        return;
    Key = 0;
}

int TfrmDlgParamRelItensNF::CodigoParticipante() const { return int(NumeroINF(*edtCodParticipante)); }

void TfrmDlgParamRelItensNF::ObterParametros(QVariant& Parametros) {
    // The parentheses matter: they create six Null places, while braces would create a list
    // holding the single value 6. An untouched dialog gives [1, Null, Null, Null, Null, Null],
    // where 1 is the entry or exit date; choosing model 55 and CFOP 5102 fills places 3 and 4.
    QVariantList p(6);
    p[0] = cboTipoData->currentIndex();
    if (const int c = CodigoParticipante(); c != 0) p[1] = c;
    // Passed as text, so the leading zeros added by cboModeloChange are kept.
    if (!edtNumDoc->Text().trimmed().isEmpty() && NumeroINF(*edtNumDoc) > 0) p[2] = edtNumDoc->Text().trimmed();
    if (cboModelo->currentIndex() > 0) p[3] = cboModelo->currentText().left(2);
    if (NumeroINF(*edtCFOP) > 0) p[4] = edtCFOP->Text().trimmed();
    // A product typed but not found passes an empty code: nothing is listed.
    if (!edtCodigoProduto->Text().trimmed().isEmpty()) p[5] = FProduto;
    Parametros = p;
}

// ---- Outputs --------------------------------------------------------------

TfrmDlgParamRelItensNFSai::TfrmDlgParamRelItensNFSai(QWidget* Owner)
    : TfrmDlgParamRelItensNF(Owner, QString::fromUtf8("Listagem de Itens das Saídas")) {
    setObjectName(QStringLiteral("frmDlgParamRelItensNFSai"));
}

// The report is attached before ShowModal, which returns only once the dialog has closed.
void TfrmDlgParamRelItensNFSai::Abrir() {
    TFormPtr<TfrmDlgParamRelItensNFSai> f(TForm::Create<TfrmDlgParamRelItensNFSai>());
    f->DefinirExecutor(&TqrListagemItensNFSai::Executar);
    f->ShowModal();
}

// The right to consult customers is demanded before the search opens. The chosen record brings its
// name along, so no separate check follows; cancelling changes nothing.
void TfrmDlgParamRelItensNFSai::PesquisarParticipante() {
    ExigirConsulta("CLIENTES");
    IBundlePtr d;
    if (!TfrmDlgPesquisaCliente::Pesquisar(d) || !d) return;
    edtCodParticipante->SetText(QString::number(d->GetInteger(QStringLiteral("codigo"))));
    edtNomeParticipante->SetText(d->GetString(QStringLiteral("nome")));
}

// Shows the name for the typed customer code. An unknown code above zero gets the focus back,
// while zero may be left because it means all customers.
void TfrmDlgParamRelItensNFSai::ValidarParticipante() {
    QString nome;
    if (TClientes::ObterNome(CodigoParticipante(), nome)) {
        edtNomeParticipante->SetText(nome);
        return;
    }
    edtNomeParticipante->SetText(QString::fromUtf8("CLIENTE NÃO CADASTRADO"));
    if (CodigoParticipante() > 0) edtCodParticipante->setFocus();
}

// ---- Inputs ---------------------------------------------------------------

TfrmDlgParamRelItensNFEnt::TfrmDlgParamRelItensNFEnt(QWidget* Owner)
    : TfrmDlgParamRelItensNF(Owner, QStringLiteral("Listagem dos Itens das Entradas")) {
    setObjectName(QStringLiteral("frmDlgParamRelItensNFEnt"));
}

// Same sequence as for the outputs, with the report of the inputs as the executor.
void TfrmDlgParamRelItensNFEnt::Abrir() {
    TFormPtr<TfrmDlgParamRelItensNFEnt> f(TForm::Create<TfrmDlgParamRelItensNFEnt>());
    f->DefinirExecutor(&TqrListagemItensNFEnt::Executar);
    f->ShowModal();
}

void TfrmDlgParamRelItensNFEnt::PesquisarParticipante() {
    ExigirConsulta("FORNECEDORES");
    IBundlePtr d;
    // The filter text expands to ExibirFornecedores=True; before it reaches the search dialog.
    if (!TfrmDlgPesquisaForn::PesquisarComFiltro(d, QStringLiteral("%1=True;").arg(QStringLiteral("ExibirFornecedores")),
                                                 false) ||
        !d)
        return;
    edtCodParticipante->SetText(QString::number(d->GetInteger(QStringLiteral("codigo"))));
    edtNomeParticipante->SetText(d->GetString(QStringLiteral("nome")));
}

void TfrmDlgParamRelItensNFEnt::ValidarParticipante() {
    const QString nome = NomeParticipanteItensNF(TDirecaoItensNF::Entradas, CodigoParticipante());
    // The lookup signals an unknown participant with a question mark instead of a false result.
    if (nome != QLatin1String("?")) {
        edtNomeParticipante->SetText(nome);
        return;
    }
    edtNomeParticipante->SetText(QString::fromUtf8("FORNECEDOR NÃO CADASTRADO"));
    if (CodigoParticipante() > 0) edtCodParticipante->setFocus();
}

void TfrmDlgParamRelItensNFEnt::FormKeyPress(QChar& Key) {
    // Control characters such as Backspace are not printable, so they pass this test and go on to
    // the base handler. A null Key discards the keystroke.
    if (Key.isPrint() && !Key.isDigit()) {
        Key = QChar();
        return;
    }
    TfrmDlgParamRelItensNF::FormKeyPress(Key);
}
