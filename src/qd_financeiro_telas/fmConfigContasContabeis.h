// Unit fmConfigContasContabeis: "Configuração de Centros de Resultados": the
// account that fills each fixed role of the ledger, section by section.
#pragma once

#include <fmToolBarForm.h>

class QLabel;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmConfigContasContabeis : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmConfigContasContabeis(QWidget* Owner = nullptr);

    // Grid columns; the role's identifier rides on the first as item data.
    enum { colEspecie, colCodConta, colNomeConta };

    QTreeWidget* tvCentrosResultados{};
    QTableWidget* dbgContasContabeis{};
    QLabel* lblNota{};
    QPushButton* btnSalvar{};
    QPushButton* btnCancelar{};
    QPushButton* btnFechar{};

    QString SecaoAtual() const { return FSecao; }
    void CarregarSecao(const QString& Secao);
    void btnSalvarClick();
    void btnCancelarClick();
    void DSDadosDataChange(int Linha, int Coluna);
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void tvCentrosResultadosChange();
    void LimparLinha(int Linha);
    void PesquisarConta();
    QString FSecao;
    bool FEditando = false;  // the edit checks run only once a section is loaded
};
