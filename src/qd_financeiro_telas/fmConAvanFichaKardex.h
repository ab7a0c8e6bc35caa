// Unit fmConAvanFichaKardex: "Ficha Kardex": one product's stock card from a
// start date on, its inventory line first, then every entry and exit with
// quantity and value and the running quantity, value and average cost. A
// double click shows the note line of the row.
#pragma once

#include <fmCustomConAvan.h>
#include <uFichaKardex.h>

#include <functional>

class QLabel;
class TSpeedButton;
class TfmePeriodo;
class TztEdit;

class TfrmConAvanFichaKardex : public TfrmCustomConAvan {
    Q_OBJECT
public:
    explicit TfrmConAvanFichaKardex(QWidget* Owner = nullptr);
    ~TfrmConAvanFichaKardex() override;

    // "Propriedades do Item" of a note line, set where that dialog lives.
    static std::function<void(int NotaItemId)>& AbrirItemNota();

    // The product typed must exist; the card starts on the period's first day.
    void Pesquisar() override;
    void spdFindProdutoClick();
    void edtCodProdutoExit();
    void AbrirLinha();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    const QList<TLinhaFichaKardex>& Linhas() const { return FLinhas; }

    TztEdit* edtCodProduto{};
    TSpeedButton* spdFindProduto{};
    QLabel* lblDescricaoProduto{};
    TfmePeriodo* fmePeriodo{};
    TClientDataSet cdsKardex;

protected:
    void FormCreate() override;

private:
    void CriarFiltros();
    void CriarResultados();
    QList<TLinhaFichaKardex> FLinhas;
};
