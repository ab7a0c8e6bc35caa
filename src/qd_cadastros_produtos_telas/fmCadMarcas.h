// Unit fmCadMarcas: the registry of the product brands: name, manufacturer
// and the list of suppliers that sell the brand, saved together.
#pragma once

#include <fmCad2Flds.h>

#include <QVariant>

class QLabel;
class QPushButton;
class TDBEdit;
class TMarcas;
class TztDBGrid;

class TfrmCadMarcas : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadMarcas(QWidget* Owner = nullptr);
    ~TfrmCadMarcas() override;

    // The registry, showing brand Id when it exists; the query right on
    // "MARCAS" first.
    static void Exibir(const QVariant& Id = QVariant());

    TDBEdit* edtCodFabricante{};
    TDBEdit* edtNomeFabricante{};
    TSpeedButton* spdFindFabricante{};
    TztDBGrid* grdFornecedores{};
    TztEdit* edtFiltro{};
    QPushButton* btnLimparFiltro{};
    TDataSource DSFornecedores;

    TMarcas* Marcas() const { return FMarcas; }
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    // The supplier search for the manufacturer, or for the current supplier row.
    void PesquisarFabricante();
    void PesquisarFornecedor();
    void Filtrar(const QString& Texto);

protected:
    void FormCreate() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;
    void Pesquisar() override;
    void edtCodigoExit() override;
    void DSDadosStateChange() override;

private:
    void CriarComponentes();
    void ExigirConsulta() const;
    void LigarFornecedores();
    TMarcas* FMarcas = nullptr;  // owned by the form
};
