// Unit fmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado: the period,
// participant, status, order and percentages of the commission report on the
// lines of sales orders; Ok runs the report and stays open. The service-order
// dialog (fmDlgParamRelComissoesServicosMercadoriasSintetico) is the same screen
// with its own participants.
#pragma once

#include <fmDlgOkCancelHelpApp.h>
#include <uComissoesMercadoriasServicos.h>

#include <QVariant>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QToolButton;
class TfmePeriodo;
class TztEdit;

class TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado(QWidget* Owner = nullptr);

    static void Exibir();
    // The mechanics' search (code and name; false when cancelled), set by the
    // program where the mechanics' registry lives; unset, F3 on a technician
    // or mechanic does nothing.
    static std::function<bool(int& Codigo, QString& Nome)>& PesquisaMecanico();

    // [status, participant kind, code or Null, order, participant's %, product's %]
    QVariant ObterParametros() const;
    void btnOkClick();
    void spdFindParticipanteClick();
    void edtCodParticipanteExit();
    void rgpTipoParticipanteClick();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    TfmePeriodo* fmePeriodo1{};
    QGroupBox* rgpTipoParticipante{};
    QButtonGroup* FTipos{};
    QLabel* lblTipoParticipante{};
    TztEdit* edtCodParticipante{};
    QToolButton* spdFindParticipante{};
    TztEdit* edtNomeParticipante{};
    QGroupBox* rgpStatus{};
    QButtonGroup* FStatus{};
    QGroupBox* rgpOrdem{};
    QButtonGroup* FOrdem{};
    QCheckBox* chkPercParticipante{};
    QCheckBox* chkPercProduto{};

protected:
    TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado(TOrigemComissoesMercadoriasServicos Origem, QWidget* Owner);

private:
    void CriarComponentes();
    // The kind's name as the label and the texts show it.
    QString NomeTipo() const;
    bool Mecanico() const;
    TOrigemComissoesMercadoriasServicos FOrigem;
};
