// Unit fmDlgGerarInventarioProjetado: "Gerar Inventário Projetado": the base
// inventory, the new one's description and the day the projection reaches.
#pragma once

#include <fmDlgOkCancelHelp.h>
#include <uAppCore.h>

class TSpeedButton;
class TztEdit;

class TfrmDlgGerarInventarioProjetado : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgGerarInventarioProjetado(QWidget* Owner = nullptr);

    // Shows the dialog; on Ok true and "inventario_base_id", "descricao",
    // "dt_ini" (the base's date) and "dt_fin", the dates as text.
    static bool Executar(IBundlePtr& Parametros);
    IBundlePtr Parametros() const;

    // F3 without shift keys in the base code opens the inventory search.
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    // Leaving the base code: its description and date, and Ok, or the
    // warning "Registro não encontrado" and the focus back.
    void edtCodigoExit();

    TztEdit* edtCodigo{};
    TSpeedButton* spdPesquisar{};
    TztEdit* edtDescricaoBase{};
    TztEdit* edtDataBase{};
    TztEdit* edtDescricao{};
    TztEdit* edtDataFinal{};

private:
    void CriarComponentes();
    void Pesquisar();
};
