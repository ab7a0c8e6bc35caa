// Unit fmWizard_OrdemEntrega: "Assistente para Ordens de Entrega": chooses,
// for a period, the sales orders (or issued notes) of a route's customers
// that no delivery order holds yet.
#pragma once

#include <fmWizard.h>
#include <uAssistenteOrdemEntrega.h>

#include <QList>

class QCheckBox;
class QLabel;
class QRadioButton;
class QTableWidget;
class TfmePeriodo;

class TfrmWizard_OrdemEntrega : public TfrmWizard {
    Q_OBJECT
public:
    enum { PagBoasVindas, PagOpcoes, PagResultado, PagSelecionados, PagConcluir };

    explicit TfrmWizard_OrdemEntrega(QWidget* Owner = nullptr);

    bool ModoNotas = false;
    int Rota = 0;
    // The rows chosen, in the grid's order, and whether they go on top of
    // the items already there.
    QList<TCandidatoEntrega> Selecionados() const { return FSelecionados; }
    bool Adicionar() const;

    TfmePeriodo* fmePeriodo{};
    QRadioButton* rbOrdem[5]{};
    QCheckBox* chkSemRota{};
    QTableWidget* tblPedidos{};
    QLabel* lblSomaPedidos{};
    QTableWidget* tblSelecionados{};
    QLabel* lblSomaSelecionados{};
    QCheckBox* chkAdicionar{};

protected:
    void FormShow() override;

private:
    void CriarComponentes();
    void AplicarTextos();
    void MudarPagina(bool Avancando, int Atual, int& Nova);
    void CarregarCandidatos();
    bool Selecionar();
    QList<TCandidatoEntrega> FCandidatos;
    QList<TCandidatoEntrega> FSelecionados;
    QLabel* FTitulos[5]{};
    QLabel* FTextos[5]{};
    QLabel* lblOrdem{};
    QLabel* lblPedidos{};
    QLabel* lblSelecionados{};
};
