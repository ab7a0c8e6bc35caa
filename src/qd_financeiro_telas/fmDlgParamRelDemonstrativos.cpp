#include "fmDlgParamRelDemonstrativos.h"

#include "repDemonstrativosFinanceiros.h"
#include "repLivroRazao.h"
#include "uCampoContaContabil.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmContasContabeis.h>
#include <uAppCore.h>
#include <uLivroRazao.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QLabel>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>

namespace fmDlgParamRelDemonstrativos_impl {

// The lines of the period, or the refusal when it has none.
std::vector<TLinhaDiario> LerLancamentos(const TPeriodoDemonstrativo& Periodo, TDataDiario Data) {
    std::vector<TLinhaDiario> linhas = TDiarioFinanceiro::Ler(Periodo.Inicio, Periodo.Fim, Data);
    if (linhas.empty()) throw uAppCore::EValidationError(QString::fromUtf8("Não há lançamentos nesse período"));
    return linhas;
}

}  // namespace fmDlgParamRelDemonstrativos_impl

using namespace fmDlgParamRelDemonstrativos_impl;

TfrmDlgParamRelDRE::TfrmDlgParamRelDRE(QWidget* Owner)
    : TfrmDlgCustomParamDemonstrativo(Owner, QStringLiteral("frmDlgParamRelDRE"),
                                      QStringLiteral("Relatório da Demonstração do Resultado do Exercício (DRE)")) {}

void TfrmDlgParamRelDRE::Gerar(const TPeriodoDemonstrativo& Periodo) {
    TDRE dre;
    dre.Gerar(Periodo.Inicio, Periodo.Fim);
    TqrDemonstrativoDRE r;
    r.DefinirLinhas({dre.Dados().begin(), dre.Dados().end()});
    ExibirDemonstrativo(r, QStringLiteral("DEMONSTRAÇÃO DO RESULTADO DO EXERCÍCIO (DRE)"), Periodo);
}

TfrmDlgParamRelIndicadoresFinanceiros::TfrmDlgParamRelIndicadoresFinanceiros(QWidget* Owner)
    : TfrmDlgCustomParamDemonstrativo(Owner, QStringLiteral("frmDlgParamRelIndicadoresFinanceiros"),
                                      QStringLiteral("Relatório de Indicadores Financeiros")) {}

void TfrmDlgParamRelIndicadoresFinanceiros::Gerar(const TPeriodoDemonstrativo& Periodo) {
    TIndicadoresFinanceiros indicadores;
    indicadores.Calcular(Periodo.Inicio, Periodo.Fim);
    TqrIndicadoresFinanceiros r;
    r.DefinirLinhas({indicadores.Dados().begin(), indicadores.Dados().end()});
    ExibirDemonstrativo(r, QStringLiteral("INDICADORES FINANCEIROS"), Periodo);
}

TfrmDlgParamRelBalancete::TfrmDlgParamRelBalancete(QWidget* Owner)
    : TfrmDlgCustomParamDemonstrativo(Owner, QStringLiteral("frmDlgParamRelBalancete"),
                                      QStringLiteral("Relatório do Balancete Financeiro")) {
    chkSomenteTotalizadores = new QCheckBox(QStringLiteral("Somente Totalizadores"), Corpo());
    chkSomenteTotalizadores->setObjectName(QStringLiteral("chkSomenteTotalizadores"));
    auto* linha = new QHBoxLayout;
    linha->addWidget(chkSomenteTotalizadores);
    linha->addStretch();
    InserirLinha(linha);
}

void TfrmDlgParamRelBalancete::Gerar(const TPeriodoDemonstrativo& Periodo) {
    TqrBalanceteFinanceiro r;
    r.DefinirLinhas(TBalancete::Gerar(Periodo.Inicio, Periodo.Fim, chkSomenteTotalizadores->isChecked()));
    ExibirDemonstrativo(r, QStringLiteral("BALANCETE FINANCEIRO"), Periodo);
}

TfrmDlgParamRelRazao::TfrmDlgParamRelRazao(QWidget* Owner)
    : TfrmDlgCustomParamDemonstrativo(Owner, QStringLiteral("frmDlgParamRelRazao"), QString::fromUtf8("Livro Razão")),
      FConta(std::make_unique<TCampoContaContabil>()) {
    SetKeyPreview(true);
    SetClientSize(470, 190);
    FConta->Criar(Corpo(), "edtCodigoCtb", "btnFindConta", "edtDescCtb",
                  QStringLiteral("%1=%2").arg(QStringLiteral("ExibirCtasSinteticas"), QStringLiteral("False")));
    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Conta:"), Corpo()), 0, 0);
    AdicionarCampoConta(*grade, 0, *FConta);
    grade->setColumnStretch(3, 1);
    InserirLinha(grade);
    Ligar(FConta->edtCodigo, &TztCustomEdit::Exit, this, &TfrmDlgParamRelRazao::edtCodigoCtbExit);
}

TfrmDlgParamRelRazao::~TfrmDlgParamRelRazao() = default;

TztEdit* TfrmDlgParamRelRazao::edtCodigoCtb() const { return FConta->edtCodigo; }

void TfrmDlgParamRelRazao::edtCodigoCtbExit() {
    if (FConta->Codigo().isEmpty() || TContasContabeis::ObterRowID(FConta->Codigo()) > 0) return;
    FConta->edtCodigo->SetText(QString());
    FConta->lblNome->clear();
    MostrarAviso(QString::fromUtf8("Conta inválida"));
}

void TfrmDlgParamRelRazao::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && PesquisarContaComF3(focusWidget(), {FConta.get()})) {
        Key = 0;
        return;
    }
    TfrmDlgCustomParamDemonstrativo::FormKeyDown(Key, Shift);
}

void TfrmDlgParamRelRazao::Gerar(const TPeriodoDemonstrativo& Periodo) {
    const int conta = TLivroRazao::ContaDoCodigo(FConta->Codigo());
    TqrLivroRazao::Executar(std::make_shared<TPeriodo>(QVariant::fromValue(Periodo.Inicio), QVariant::fromValue(Periodo.Fim)),
                            conta);
}

TfrmDlgParamRelDiario::TfrmDlgParamRelDiario(QWidget* Owner)
    : TfrmDlgCustomParamDemonstrativo(Owner, QStringLiteral("frmDlgParamRelDiario"),
                                      QString::fromUtf8("Relatório de Movimentação Financeira Diária")) {}

void TfrmDlgParamRelDiario::Gerar(const TPeriodoDemonstrativo& Periodo) {
    TqrLancamentosFinanceiros r(false);
    r.DefinirLinhas(LerLancamentos(Periodo, TDataDiario::Ocorrencia));
    ExibirDemonstrativo(r, QString::fromUtf8("MOVIMENTAÇÃO FINANCEIRA DIÁRIA"), Periodo);
}

TfrmDlgParamRelConferenciaLancFinanceiros::TfrmDlgParamRelConferenciaLancFinanceiros(QWidget* Owner)
    : TfrmDlgCustomParamDemonstrativo(Owner, QStringLiteral("frmDlgParamRelConferenciaLancFinanceiros"),
                                      QString::fromUtf8("Relatório de Conferência de Lançamentos Financeiros")) {
    cboTipoData = new QComboBox(Corpo());
    cboTipoData->setObjectName(QStringLiteral("cboTipoData"));
    cboTipoData->addItems({QString::fromUtf8("Data Digitação"), QString::fromUtf8("Data Ocorrência")});
    cboTipoData->setCurrentIndex(0);
    auto* linha = new QHBoxLayout;
    linha->addWidget(cboTipoData);
    linha->addStretch();
    InserirLinha(linha);
}

void TfrmDlgParamRelConferenciaLancFinanceiros::Gerar(const TPeriodoDemonstrativo& Periodo) {
    const TDataDiario data = cboTipoData->currentIndex() == 1 ? TDataDiario::Ocorrencia : TDataDiario::Digitacao;
    TqrLancamentosFinanceiros r(true);
    r.DefinirLinhas(LerLancamentos(Periodo, data));
    ExibirDemonstrativo(r, QString::fromUtf8("CONFERÊNCIA DE LANÇAMENTOS FINANCEIROS"), Periodo,
           QStringLiteral(" (") + cboTipoData->currentText() + QStringLiteral(")"));
}

TfrmDlgParamRelConciliacaoBancaria::TfrmDlgParamRelConciliacaoBancaria(QWidget* Owner)
    : TfrmDlgCustomParamDemonstrativo(Owner, QStringLiteral("frmDlgParamRelConciliacaoBancaria"),
                                      QString::fromUtf8("Relatório de Conciliação Bancária")),
      FAgentes(TExtratoConciliacao::Agentes()) {
    SetClientSize(470, 250);
    auto* grade = new QGridLayout;
    cboAgCobranca = new QComboBox(Corpo());
    cboAgCobranca->setObjectName(QStringLiteral("cboAgCobranca"));
    for (const TAgenteExtrato& a : FAgentes) cboAgCobranca->addItem(a.Nome);
    grade->addWidget(new QLabel(QStringLiteral("Agente de Cobrança:"), Corpo()), 0, 0);
    grade->addWidget(cboAgCobranca, 0, 1);
    const auto rotulo = [&](int Linha, const char* Texto, const char* Nome, QLabel*& Valor) {
        grade->addWidget(new QLabel(QString::fromUtf8(Texto), Corpo()), Linha, 0);
        Valor = new QLabel(Corpo());
        Valor->setObjectName(QLatin1String(Nome));
        grade->addWidget(Valor, Linha, 1);
    };
    rotulo(1, "Banco:", "lblBanco", lblBanco);
    rotulo(2, "Agência:", "lblAgencia", lblAgencia);
    rotulo(3, "Conta:", "lblConta", lblConta);
    grade->setColumnStretch(1, 1);
    InserirLinha(grade);
    cboAgCobranca->setCurrentIndex(int(FAgentes.size()) - 1);
    cboAgCobrancaChange();
    Ligar(cboAgCobranca, &QComboBox::currentIndexChanged, this, [this](int) { cboAgCobrancaChange(); });
}

void TfrmDlgParamRelConciliacaoBancaria::cboAgCobrancaChange() {
    const int i = cboAgCobranca->currentIndex();
    const bool tem = i >= 0 && i < int(FAgentes.size());
    lblBanco->setText(tem ? FAgentes[size_t(i)].CodigoNomeBanco() : QString());
    lblAgencia->setText(tem ? FAgentes[size_t(i)].AgenciaComDigito() : QString());
    lblConta->setText(tem ? FAgentes[size_t(i)].ContaComDigito() : QString());
}

void TfrmDlgParamRelConciliacaoBancaria::Gerar(const TPeriodoDemonstrativo& Periodo) {
    const int i = cboAgCobranca->currentIndex();
    if (i < 0 || i >= int(FAgentes.size()))
        throw uAppCore::EValidationError(QString::fromUtf8("Não há Agente de Cobrança para o banco desse extrato"));
    TqrConciliacaoBancaria r;
    r.DefinirLinhas(TExtratoConciliacao::Ler(FAgentes[size_t(i)], Periodo.Inicio, Periodo.Fim));
    ExibirDemonstrativo(r, QString::fromUtf8("CONCILIAÇÃO BANCÁRIA"), Periodo);
}
