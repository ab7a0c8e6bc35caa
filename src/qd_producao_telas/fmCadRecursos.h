// Unit fmCadRecursos: "Cadastro de Recursos de Produção": labour, machines,
// equipment and indirect costs with their cost and depreciation per unit of
// time and their setup, finishing and shift times. A new resource shows
// labour priced per hour with setup and finishing in minutes, and that is
// what is stored when the user changes nothing. Rights of "REC_PRODUCAO".
#pragma once

#include <dmRecursos.h>
#include <fmDlgPesquisa.h>
#include <fmToolBarForm.h>

class QComboBox;
class QPushButton;
class QToolButton;
class TztEdit;

class TfrmCadRecursos : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmCadRecursos(QWidget* Owner = nullptr);

    void edtCodigoExit();
    void btnFindRecursoClick();
    void Incluir();
    void Salvar();
    void Excluir();
    void Cancelar();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    TztEdit* edtCodigo{};
    QToolButton* btnFindRecurso{};
    TztEdit* edtDescricao{};
    TztEdit* edtQtde{};
    TztEdit* edtValor{};
    TztEdit* edtDepreciacao{};
    TztEdit* edtTempoPreparacao{};
    TztEdit* edtTempoFinalizacao{};
    TztEdit* edtTempoTurno{};
    QComboBox* cbbTipo{};
    QComboBox* cbbUn{};
    QComboBox* cbbUnPreparacao{};
    QComboBox* cbbUnFinalizacao{};
    QComboBox* cbbUnTurno{};

private:
    void Mostrar(const TRecurso& R);
    TRecurso Digitado() const;
    bool FInserindo = false;
    int FId = 0;
};

// "Pesquisa Recursos de Producao": the resources by code or description.
class TfrmDlgPesquisaRecursos : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaRecursos(QWidget* Owner = nullptr);
    static bool Pesquisar(int& Codigo);

protected:
    void CampoAlterado() override;
    void MontarSQL() override;
};
