// Unit fmConAvanServicos: "Consulta Avançada de Serviços": the workshop's
// service orders and quotes by period (emission, acceptance, expected
// delivery, conclusion), customer, receptionist, technician, situation,
// number, plate, type, invoicing and status; from the row the user opens the
// order, the customer and the order's history. The choices are kept per
// station.
#pragma once

#include "fmCustomConAvanPedidosClientes.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QToolButton;
class TConAvanServicosModel;
class TztEdit;

class TfrmConAvanServicos : public TfrmCustomConAvanPedidosClientes {
    Q_OBJECT
public:
    explicit TfrmConAvanServicos(QWidget* Owner = nullptr);
    ~TfrmConAvanServicos() override;

    TConAvanServicosModel& Model() { return *FModel; }

    // An invalid plate is told ("Placa do veículo inválida") and stops the search.
    void TransferirFiltros() override;
    void edtCodRecepcionistaExit();
    void edtCodTecnicoExit();
    void edtCodSituacaoExit();
    void spdFindClienteClick() override;
    void spdFindRecepcionistaClick();
    void spdFindTecnicoClick();
    void spdFindSituacaoClick();

    QCheckBox* chkRecepcionista{};
    TztEdit* edtCodRecepcionista{};
    QToolButton* spdFindRecepcionista{};
    TztEdit* edtNomeRecepcionista{};
    QCheckBox* chkTecnico{};
    TztEdit* edtCodTecnico{};
    QToolButton* spdFindTecnico{};
    TztEdit* edtNomeTecnico{};
    QCheckBox* chkSituacao{};
    TztEdit* edtCodSituacao{};
    QToolButton* spdFindSituacao{};
    TztEdit* edtDescrSituacao{};
    QCheckBox* chkPlaca{};
    TztEdit* edtPlaca{};
    QComboBox* cboTipo{};

protected:
    void ConferirEscolhas() override;
    void FormCreate() override;
    void FormDestroy() override;

private:
    void CriarFiltros() override;
    void CriarAcoes() override;

    TConAvanServicosModel* FModel{};
};
