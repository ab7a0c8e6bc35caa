// Unit fmLanFaturasReceberServicos: the receivable invoice of companies that
// bill parts and services apart. It groups the customer's parts notes and
// service notes, takes a down payment per kind, generates instalments per
// kind, posts each new instalment to the customer's account when stored, and
// is finalised when saved with its instalments. No seller, no titles, no
// customer credit.
#pragma once

#include "fmLanFaturasReceber.h"

class QMenu;
class QRadioButton;

class TfrmLanFaturasReceberServicos : public TfrmLanFaturasReceber {
    Q_OBJECT
public:
    explicit TfrmLanFaturasReceberServicos(QWidget* Owner = nullptr);
    ~TfrmLanFaturasReceberServicos() override;

    Currency CalcularResto() override;
    void AtualizarResto() override;
    std::unique_ptr<TqrFaturas> PrepararRelatorio() override;

    // A kind's entry: refused above the kind's total.
    void edtVrEntradaPecasExit();
    void edtVrEntradaServicosExit();
    // The instalments of kind "N" (parts) or "S" (services).
    void GerarDuplicatasDaEspecie(const QString& Especie);
    // "N", "S" or all (empty), after the question.
    void ExcluirDuplicatas(const QString& Especie, const QString& Legenda);

    TztEdit* edtVrPecas{};
    TztEdit* edtVrServicos{};
    TztEdit* edtVrISS{};
    TNumEdit* edtVrEntradaPecas{};
    TNumEdit* edtVrEntradaServicos{};
    TztEdit* edtVrRestPecas{};
    TztEdit* edtVrRestServicos{};
    TztButton* btnGerarDuplicatasPecas{};
    QMenu* popCR{};
    QRadioButton* rbFaturamento{};
    QRadioButton* rbCobranca{};

protected:
    void Gravar() override;
    void MostrarFatura() override;
    void AtualizarBotoes() override;
    void FormClose(TCloseAction& Action) override;

private:
    void CriarComponentes();
    void EntradaAlterada(TNumEdit* Caixa, Currency Total, const char* Mensagem);
    void FinalizarFatura();
};
