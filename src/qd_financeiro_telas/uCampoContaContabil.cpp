#include "uCampoContaContabil.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <dmContasContabeis.h>
#include <dmImageLists.h>
#include <fmDlgPesquisaContasContabeis.h>

#include <QGridLayout>
#include <QLabel>
#include <QValidator>

namespace uCampoContaContabil_impl {

class TValidadorMaiusculas : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& Texto, int&) const override {
        Texto = Texto.toUpper();
        return Acceptable;
    }
};

}  // namespace uCampoContaContabil_impl

void TCampoContaContabil::Criar(QWidget* Pai, const char* NomeCodigo, const char* NomeBotao, const char* NomeNome,
                                const QString& Filtros) {
    FFiltros = Filtros;
    edtCodigo = new TztEdit(Pai, QLatin1String(NomeCodigo));
    edtCodigo->SetMaxLength(20);
    edtCodigo->setFixedWidth(120);
    spdPesquisa = NovoBotaoPesquisa(Pai, NomeBotao);
    spdPesquisa->setToolTip(QStringLiteral("Pesquisar (F3)"));
    lblNome = new QLabel(Pai);
    lblNome->setObjectName(QLatin1String(NomeNome));
    lblNome->setMinimumWidth(260);
    Ligar(edtCodigo, &QLineEdit::textChanged, edtCodigo, [this] { MostrarNome(); });
    Ligar(spdPesquisa, &QToolButton::clicked, spdPesquisa, [this] { Pesquisar(); });
}

void TCampoContaContabil::Pesquisar() {
    IBundlePtr dados;
    const bool escolheu = FFiltros.isEmpty()
                              ? TfrmDlgPesquisaContasContabeis::Pesquisar(dados)
                              : TfrmDlgPesquisaContasContabeis::PesquisarComFiltros(dados, FFiltros, true);
    if (!escolheu || !dados) return;
    edtCodigo->SetText(dados->GetString(QStringLiteral("codigo")));
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TCampoContaContabil::MostrarNome() {
    const QString codigo = Codigo();
    lblNome->setText(codigo.isEmpty() ? QString() : TContasContabeis::ObterNome(codigo));
}

QString TCampoContaContabil::Codigo() const { return edtCodigo->Text().trimmed(); }

void DigitarMaiusculas(QLineEdit& Edit) { Edit.setValidator(new uCampoContaContabil_impl::TValidadorMaiusculas(&Edit)); }

void AdicionarCampoConta(QGridLayout& Grade, int Linha, TCampoContaContabil& Campo) {
    Grade.addWidget(Campo.edtCodigo, Linha, 1);
    Grade.addWidget(Campo.spdPesquisa, Linha, 2);
    Grade.addWidget(Campo.lblNome, Linha, 3);
}

bool PesquisarContaComF3(QWidget* Foco, std::initializer_list<TCampoContaContabil*> Campos) {
    for (TCampoContaContabil* c : Campos)
        if (Foco == c->edtCodigo) {
            c->Pesquisar();
            return true;
        }
    return false;
}

TNumEdit* NovoEditValor(QWidget* Pai, const char* Nome) {
    auto* e = new TNumEdit(Pai, QLatin1String(Nome));
    e->SetEditStyle(esCurrency);
    e->SetDecimalPlaces(2);
    e->SetDisplaySymbol(false);
    e->SetAlignment(taRightJustify);
    e->setFixedWidth(120);
    e->SetAsFloat(0);
    return e;
}

// The edit shows two places, so the value has no more.
Currency ValorDoEdit(const TNumEdit& Edit) { return Edit.AsCurrency(); }

IConsultaPtr ConsultaContabil(const QString& Sql) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(Sql);
    return Q;
}

TSpeedButton* NovoBotaoPesquisa(QWidget* Pai, const char* Nome) {
    auto* b = new TSpeedButton(Pai, QLatin1String(Nome));
    b->SetFlat(true);
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    b->SetGlyph(glifo);
    return b;
}
