// Unit fmDlgCustomParamDemonstrativo: the parameter dialog of the statements
// printed on the statement frame: the period frame and whatever the
// descendant adds. Ok checks the period as typed ("Data inválida",
// "Período inválido") and runs the statement; the dialog stays open for
// another run and only Cancela closes it.
#pragma once

#include <Forms.h>
#include <fmDlgOkCancelHelpApp.h>
#include <uDemonstrativoFinanceiro.h>

class TfmePeriodo;

class TfrmDlgCustomParamDemonstrativo : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    TfmePeriodo* fmePeriodo1{};

    // The period as typed; the frame's refusals as uAppCore::EValidationError.
    TPeriodoDemonstrativo LerPeriodo() const;
    void btnOkClick();

    // The program's version for the frame's footer ("%d.%d.%d.%d").
    static QString VersaoPrograma();

protected:
    TfrmDlgCustomParamDemonstrativo(QWidget* Owner, const QString& Nome, const QString& Caption);

    // Builds and shows the statement of the period.
    virtual void Gerar(const TPeriodoDemonstrativo& Periodo) = 0;
    // Where descendants put their own rows, under the period.
    void InserirLinha(QLayout* Linha);
};

// The frame's five texts of the period (Complemento after the description)
// and the current company, then the preview.
template <class R>
void ExibirDemonstrativo(R& Relatorio, const QString& Titulo, const TPeriodoDemonstrativo& Periodo,
                         const QString& Complemento = QString()) {
    Relatorio.Variaveis = TVariaveisDemonstrativo::Criar(Titulo, Periodo.TextoInicio, Periodo.TextoFim,
                                                         TfrmDlgCustomParamDemonstrativo::VersaoPrograma());
    Relatorio.Variaveis.DescricaoRelatorio += Complemento;
    Relatorio.Empresa = TEmpresaDemonstrativo::Atual();
    Relatorio.Exibir();
}

// Creates the dialog without owner, shows it modally and frees it.
template <class D>
void AbrirDemonstrativo() {
    TFormPtr<D> f(TForm::Create<D>());
    f->ShowModal();
}
