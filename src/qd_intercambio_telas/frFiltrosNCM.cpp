/*
 * Builds the filter page and turns its widgets into a TFiltrosNCM. The constructor creates the
 * filter rows with one local lambda and wires their signals to Mostrar, which keeps each row's
 * fields in step with its box and operator. Filtros later reads the widgets through Ler, so they
 * are the only place where the filter state is held. Whether a row's Codigo is null decides, for
 * both display and reading, whether it is a code row or a typed-value row.
 */
#include "frFiltrosNCM.h"

#include <Forms.h>
#include <Guard.h>
#include <SysUtils.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace frFiltrosNCM_impl {

const QStringList OperadoresCST = {QStringLiteral("="), QStringLiteral("<>")};
// The operator text itself is handed on in TFiltroNCM, and "Entre" is compared literally in Ler
// and Mostrar, so a changed caption has to change there too.
const QStringList Operadores = {QStringLiteral("="),  QStringLiteral(">"),  QStringLiteral("<"),    QStringLiteral(">="),
                                QStringLiteral("<="), QStringLiteral("<>"), QStringLiteral("Entre")};

// Reads one row. With Numero the typed text becomes a double, otherwise it stays trimmed text. It
// throws EConvertError for an active row whose number cannot be converted.
TFiltroNCM Ler(const TfmeFiltrosNCM::TLinha& L, bool Numero) {
    TFiltroNCM f;
    f.Ativo = L.Ativo->isChecked();
    f.Operador = L.Operador->currentText();
    if (L.Codigo) {
        f.Valor = L.Codigo->currentData();
        // A ticked row with no code chosen (index -1) counts as inactive, so ticking the box alone
        // does not filter by an empty code.
        f.Ativo = f.Ativo && L.Codigo->currentIndex() >= 0;
        return f;
    }
    const auto valor = [Numero](const QLineEdit* E) -> QVariant {
        const QString t = E->text().trimmed();
        if (!Numero) return t;
        QString n = t;
        // Points become commas before the conversion, so "1.65" and "1,65" both reach
        // TryStrToFloat as "1,65".
        n.replace(u'.', u',');
        double d = 0;
        if (!TryStrToFloat(n, d))
            throw EConvertError(QStringLiteral("'%1' não é um número válido").arg(t));
        return d;
    };
    // Values of an inactive row are not read, so leftover text in a hidden field cannot raise a
    // conversion error. Valor2 is read only for "Entre", for the same reason.
    if (f.Ativo) {
        f.Valor = valor(L.Valor);
        if (f.Operador == QStringLiteral("Entre")) f.Valor2 = valor(L.Valor2);
    }
    return f;
}

}  // namespace frFiltrosNCM_impl

using namespace frFiltrosNCM_impl;

// Saida and Entrada are used only during construction: their codes and descriptions are copied
// into the combo boxes, and no reference to the lists is kept.
TfmeFiltrosNCM::TfmeFiltrosNCM(QWidget* Parent, const TSituacoes& Saida, const TSituacoes& Entrada)
    : QWidget(Parent) {
    setObjectName(QStringLiteral("fmeFiltrosNCM"));
    auto* vertical = new QVBoxLayout(this);
    vertical->setContentsMargins(0, 0, 0, 0);

    auto* pesquisa = new QHBoxLayout;
    rbCodigo = new QRadioButton(QStringLiteral("Código"), this);
    rbDescricao = new QRadioButton(QStringLiteral("Descrição"), this);
    rbCEST = new QRadioButton(QStringLiteral("Código CEST"), this);
    rbCodigo->setChecked(true);
    edtTexto = new QLineEdit(this);
    edtTexto->setObjectName(QStringLiteral("edtTexto"));
    // textEdited fires for user input only, so the setText inside does not trigger it again. The
    // cursor position is saved because setText moves the cursor to the end, which would disturb
    // typing in the middle of the text.
    Ligar(edtTexto, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int p = edtTexto->cursorPosition();
        edtTexto->setText(t.toUpper());
        edtTexto->setCursorPosition(p);
    });
    for (QWidget* w : std::initializer_list<QWidget*>{rbCodigo, rbDescricao, rbCEST}) pesquisa->addWidget(w);
    pesquisa->addWidget(edtTexto, 1);
    vertical->addLayout(pesquisa);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    int linha = 0;
    // Creates one row at the current grid line and advances linha, which the later loop continues
    // from. The connected slots keep a reference to L, so L must be a member of the frame; a local
    // TLinha would be gone when a signal arrives.
    const auto nova = [&](TLinha& L, const char* Nome, const char* Titulo, const QStringList& Ops,
                          const TSituacoes* Codigos, const char* Dica = nullptr) {
        L.Ativo = new QCheckBox(QString::fromUtf8(Titulo), this);
        L.Ativo->setObjectName(QStringLiteral("chk") + QLatin1String(Nome));
        if (Dica) L.Ativo->setToolTip(QString::fromUtf8(Dica));
        L.Operador = new QComboBox(this);
        L.Operador->setObjectName(QStringLiteral("cbbOperador") + QLatin1String(Nome));
        L.Operador->addItems(Ops);
        L.Operador->setFixedWidth(70);
        g->addWidget(L.Ativo, linha, 0);
        g->addWidget(L.Operador, linha, 1);
        // A list of codes gives the row a combo box and leaves Valor, E and Valor2 null; without a
        // list it is Codigo that stays null.
        if (Codigos) {
            L.Codigo = new QComboBox(this);
            L.Codigo->setObjectName(QStringLiteral("cbb") + QLatin1String(Nome));
            // The item shows code and description, but only the code is stored as item data, and
            // that is what Ler returns.
            for (const auto& [codigo, descricao] : *Codigos)
                L.Codigo->addItem(codigo + QStringLiteral(" - ") + descricao, codigo);
            // Adding the first item to an empty combo box selects it, so the selection is cleared
            // to make "nothing chosen" distinguishable.
            L.Codigo->setCurrentIndex(-1);
            L.Codigo->setFixedWidth(420);
            g->addWidget(L.Codigo, linha, 2, 1, 4);
            Ligar(L.Codigo, &QComboBox::activated, this, [&L] { L.Ativo->setChecked(true); });
        } else {
            L.Valor = new QLineEdit(this);
            L.Valor->setObjectName(QStringLiteral("edt") + QLatin1String(Nome));
            L.Valor->setFixedWidth(90);
            L.E = new QLabel(QStringLiteral("E"), this);
            L.Valor2 = new QLineEdit(this);
            L.Valor2->setObjectName(QStringLiteral("edt") + QLatin1String(Nome) + u'2');
            L.Valor2->setFixedWidth(90);
            g->addWidget(L.Valor, linha, 2);
            g->addWidget(L.E, linha, 3);
            g->addWidget(L.Valor2, linha, 4);
        }
        Ligar(L.Ativo, &QCheckBox::toggled, this, [this, &L] { Mostrar(L); });
        // Mostrar is called explicitly because setChecked emits nothing when the box is already
        // ticked. Switching from "=" to "Entre" in a ticked row would otherwise not reveal the
        // second field.
        Ligar(L.Operador, &QComboBox::activated, this, [this, &L] {
            L.Ativo->setChecked(true);
            Mostrar(L);
        });
        // The box starts unticked and no signal has fired yet, so this call hides the row's fields
        // initially.
        Mostrar(L);
        ++linha;
    };
    const char* dicaEntrada = "Código da situação tributária %1 nas notas de entrada.\r\nSe não tiver certeza qual "
                              "escolher, informe-se com seu contador";
    const char* dicaSaida = "Código da situação tributária %1 nas notas de saída.\r\nSe não tiver certeza qual "
                            "escolher, informe-se com seu contador";
    nova(CSTPisEntrada, "CSTPisEntrada", "CST Pis Entrada", OperadoresCST, &Entrada);
    nova(CSTPisSaida, "CSTPisSaida", "CST Pis Saída", OperadoresCST, &Saida);
    nova(CSTCofinsEntrada, "CSTCofinsEntrada", "CST Cofins Entrada", OperadoresCST, &Entrada);
    nova(CSTCofinsSaida, "CSTCofinsSaida", "CST Cofins Saída", OperadoresCST, &Saida);
    // The tooltips are set after the rows are created, since Codigo is null until then. The %1 in
    // the shared text is replaced by the name of the tax.
    CSTPisEntrada.Codigo->setToolTip(QString::fromUtf8(dicaEntrada).arg(QStringLiteral("PIS")));
    CSTPisSaida.Codigo->setToolTip(QString::fromUtf8(dicaSaida).arg(QStringLiteral("PIS")));
    CSTCofinsEntrada.Codigo->setToolTip(QString::fromUtf8(dicaEntrada).arg(QStringLiteral("COFINS")));
    CSTCofinsSaida.Codigo->setToolTip(QString::fromUtf8(dicaSaida).arg(QStringLiteral("COFINS")));
    nova(NatReceitaPis, "NatReceitaPis", "Natureza Receita PIS", Operadores, nullptr);
    nova(NatReceitaCofins, "NatReceitaCofins", "Natureza Receita COFINS", Operadores, nullptr);
    nova(PercPis, "PercPis", "% Pis", Operadores, nullptr);
    nova(PercCofins, "PercCofins", "% Cofins", Operadores, nullptr);
    nova(PercFCP, "PercFCP", "% FCP", Operadores, nullptr, "FCP (Fundo de combate a pobreza)");
    nova(PercMVA, "PercMVA", "% MVA Original", Operadores, nullptr);
    nova(PercIPI, "PercIPI", "% IPI", Operadores, nullptr);
    // Both bounds get the limit, so an "Entre" range accepts the same three characters on each
    // side.
    for (TLinha* l : {&NatReceitaPis, &NatReceitaCofins}) {
        l->Valor->setMaxLength(3);
        l->Valor2->setMaxLength(3);
    }

    chkCEST = new QCheckBox(QStringLiteral("Código CEST"), this);
    chkCEST->setObjectName(QStringLiteral("chkCEST"));
    cbbCEST = new QComboBox(this);
    cbbCEST->setObjectName(QStringLiteral("cbbCEST"));
    cbbCEST->addItems({QStringLiteral("Vazio"), QStringLiteral("Preenchido")});
    chkStatus = new QCheckBox(QStringLiteral("Status Cadastro"), this);
    chkStatus->setObjectName(QStringLiteral("chkStatus"));
    cbbStatus = new QComboBox(this);
    cbbStatus->setObjectName(QStringLiteral("cbbStatus"));
    cbbStatus->addItems({QStringLiteral("Tabela oficial"), QStringLiteral("Adicionado pelo usuário")});
    // These two filters have no operator, so they bypass TLinha and Mostrar. The init-capture
    // copies the pointer, because cbb is a structured binding that ends with each pass of the
    // loop.
    for (auto [chk, cbb] : {std::pair{chkCEST, cbbCEST}, std::pair{chkStatus, cbbStatus}}) {
        g->addWidget(chk, linha, 0);
        g->addWidget(cbb, linha, 1, 1, 2);
        cbb->setVisible(false);
        Ligar(chk, &QCheckBox::toggled, this, [cbb = cbb](bool Marcado) { cbb->setVisible(Marcado); });
        ++linha;
    }
    chkApenasLigados = new QCheckBox(QStringLiteral("Apenas registros ligados aos produtos"), this);
    chkApenasLigados->setObjectName(QStringLiteral("chkApenasLigados"));
    g->addWidget(chkApenasLigados, linha, 0, 1, 5);
    // The last column absorbs the spare width, which keeps the fixed-width fields next to their
    // boxes when the window grows.
    g->setColumnStretch(5, 1);
    vertical->addLayout(g);
}

// Only visibility changes here; hidden fields keep their contents, so unticking and ticking a box
// again brings the earlier values back. A code row returns early because its Valor, E and Valor2
// are null.
void TfmeFiltrosNCM::Mostrar(TLinha& L) {
    const bool ativo = L.Ativo->isChecked();
    L.Operador->setVisible(ativo);
    if (L.Codigo) {
        L.Codigo->setVisible(ativo);
        return;
    }
    const bool entre = L.Operador->currentText() == QStringLiteral("Entre");
    L.Valor->setVisible(ativo);
    L.E->setVisible(ativo && entre);
    L.Valor2->setVisible(ativo && entre);
}

// Builds a fresh result on each call. An EConvertError from Ler passes through to the caller, so a
// half-filled set of filters is never returned.
TFiltrosNCM TfmeFiltrosNCM::Filtros() const {
    TFiltrosNCM f;
    f.CampoTexto = rbDescricao->isChecked() ? TFiltrosNCM::ctDescricao
                   : rbCEST->isChecked()    ? TFiltrosNCM::ctCEST
                                            : TFiltrosNCM::ctCodigo;
    f.Texto = edtTexto->text();
    f.CSTPisEntrada = Ler(CSTPisEntrada, false);
    f.CSTPisSaida = Ler(CSTPisSaida, false);
    f.CSTCofinsEntrada = Ler(CSTCofinsEntrada, false);
    f.CSTCofinsSaida = Ler(CSTCofinsSaida, false);
    // The nature of revenue is read as text, so a code such as "007" keeps its leading zeros; the
    // percentages below are read as numbers.
    f.NatReceitaPis = Ler(NatReceitaPis, false);
    f.NatReceitaCofins = Ler(NatReceitaCofins, false);
    f.PercPis = Ler(PercPis, true);
    f.PercCofins = Ler(PercCofins, true);
    f.PercFCP = Ler(PercFCP, true);
    f.PercMVA = Ler(PercMVA, true);
    f.PercIPI = Ler(PercIPI, true);
    // When the box is unticked the field keeps the default of TFiltrosNCM; the combo box's index
    // counts only while its box is ticked. The same holds for Status.
    if (chkCEST->isChecked())
        f.CEST = cbbCEST->currentIndex() == 0 ? TFiltrosNCM::cestVazio : TFiltrosNCM::cestPreenchido;
    if (chkStatus->isChecked())
        f.Status = cbbStatus->currentIndex() == 0 ? TFiltrosNCM::stOficial : TFiltrosNCM::stUsuario;
    f.ApenasLigadosProdutos = chkApenasLigados->isChecked();
    return f;
}
