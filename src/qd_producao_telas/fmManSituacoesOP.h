// Unit fmManSituacoesOP: "Cadastro de Situações da Ordem de Produção": the
// factory's names for the stages of an order. A new situation chooses its
// status and phase among the five pairs; a saved one changes only its
// name. Rights of "SIT_ORD_PRODUC".
#pragma once

#include <fmToolBarForm.h>

class QComboBox;
class QPushButton;
class QToolButton;
class TztEdit;

class TfrmManSituacoesOP : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmManSituacoesOP(QWidget* Owner = nullptr);

    void edtCodigoExit();
    void spdFindSituacoesClick();
    void Incluir();
    void Gravar();
    void Excluir();
    void Cancelar();
    void cbbStatusChange();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    TztEdit* edtCodigo{};
    QToolButton* spdFindSituacoes{};
    TztEdit* edtDescricao{};
    QComboBox* cbbStatus{};
    QComboBox* cbbFases{};
    QPushButton* btnIncluir{};
    QPushButton* btnGravar{};
    QPushButton* btnExcluir{};
    QPushButton* btnCancelar{};

private:
    bool FInserindo = false;
    int FId = 0;
};
