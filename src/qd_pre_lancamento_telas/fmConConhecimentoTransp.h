// Unit fmConConhecimentoTransp: "Consulta de Conhecimento de Transporte":
// the current company's freight bills matching a text and the advanced
// filters, with the notes and payables of the bill under the cursor; a
// double-click opens the bill in its entry form.
#pragma once

#include "dmConhecimentosTransporte.h"

#include <fmConGenerica.h>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QToolButton;
class TColumn;

class TfrmConConhecimentoTransp : public TfrmConGenerica {
    Q_OBJECT
public:
    explicit TfrmConConhecimentoTransp(QWidget* Owner = nullptr);
    ~TfrmConConhecimentoTransp() override;

    TConhecimentosTransporte* Conhecimento() const { return FConhecimento; }
    const TParamsConsultaCTe& Parametros() const { return FParams; }

    void btnPesquisarClick();
    void TitleClick(const QString& Campo);
    void dbgResultadosDblClick();
    void edtTransportadoraExit();
    void spdTransportadoraClick();
    void chkDataClick();
    void Exportar();
    void Imprimir();
    // The listing's display mask of a result column ("" when none).
    static QString MascaraDaColuna(const QString& Coluna);

    QCheckBox* chkData{};
    QComboBox* cboCampoData{};
    QComboBox* cboComparador{};
    QDateEdit* edtDataInicial{};
    QDateEdit* edtDataFinal{};
    QCheckBox* chkTransportadora{};
    TztEdit* edtTransportadora{};
    QToolButton* spdTransportadora{};
    TztEdit* edtNomeTransportadora{};
    QCheckBox* chkCFOP{};
    TztEdit* edtCFOP{};
    QCheckBox* chkModelo{};
    QComboBox* cboModelo{};
    QCheckBox* chkSituacao{};
    QComboBox* cboSituacao{};
    QCheckBox* chkTipo{};
    QComboBox* cboTipo{};
    QCheckBox* chkTipoServico{};
    QComboBox* cboTipoServico{};
    QCheckBox* chkModal{};
    QComboBox* cboModal{};
    TztDBGrid* dbgNotas{};
    TztDBGrid* dbgContasPagar{};
    TDataSource DSNotas;
    TDataSource DSContasPagar;

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    void CriarFiltros();

    TConhecimentosTransporte* FConhecimento = nullptr;  // owned by the form
    TParamsConsultaCTe FParams;
};
