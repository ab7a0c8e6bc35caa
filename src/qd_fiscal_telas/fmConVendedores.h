// Unit fmConVendedores: "Consulta de Vendedores", the sellers ('V') and
// brokers ('C') of table vendedores, searched by one column and a text or by
// kind, district and birthday; a double click opens the registry.
#pragma once

#include "uConsultaVendedores.h"

#include <fmConGenerica.h>

class QCheckBox;
class QComboBox;
class TColumn;
class TSpeedButton;

class TfrmConVendedores : public TfrmConGenerica {
    Q_OBJECT
public:
    explicit TfrmConVendedores(QWidget* Owner = nullptr);
    ~TfrmConVendedores() override;

    QCheckBox* chkTipo{};
    QComboBox* cboTipo{};
    QCheckBox* chkBairro{};
    TztEdit* edtDescBairro{};
    TSpeedButton* spdFindBairro{};
    QCheckBox* chkAniversario{};
    TztEdit* edtDia{};
    QComboBox* cboMes{};

    // The search as the controls hold it.
    TFiltroConVendedores Filtro() const;
    const TCondicoesNotas& Criterios() const { return FCriterios; }

    void btnPesquisarClick();
    void chkTipoClick();
    void chkBairroClick();
    void chkAniversarioClick();
    void dbgResultadosTitleClick(TColumn& Coluna);
    void dbgResultadosDblClick();
    void spdFindBairroClick();
    void actImprimirExecute();

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    void CriarFiltros();
    void Reabrir();
    void cdsDadosAfterOpen();
    TCondicoesNotas FCriterios;
};
