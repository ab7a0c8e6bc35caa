// Units fmCadMotoristas, fmCadVeiculos, fmCadVeiculos_Tipos: the registries
// of the drivers, vehicles and vehicle types of the delivery orders.
#pragma once

#include "fmCadEntregasBase.h"

class QComboBox;
class QLabel;
class TDBMemo;
class TMotoristas;
class TVeiculos;
class TVeiculos_Tipos;
class TztDbValueCombobox;

// "Cadastro de Motoristas": name, address (filled from the postal code),
// telephones and remarks.
class TfrmCadMotoristas : public TfrmCadEntregasBase {
    Q_OBJECT
public:
    explicit TfrmCadMotoristas(QWidget* Owner = nullptr);
    ~TfrmCadMotoristas() override;
    TMotoristas* Motoristas() const { return FMotoristas; }

    TDBEdit* edtCEP{};
    TDBEdit* edtEndereco{};
    TDBEdit* edtNumero{};
    TDBEdit* edtBairro{};
    TDBEdit* edtCidade{};
    TDBEdit* edtUF{};
    TDBEdit* edtCodMunicipio{};
    TDBEdit* edtFone{};
    TDBEdit* edtCelular{};
    TDBMemo* mmoObservacoes{};

protected:
    void FormCreate() override;
    void Pesquisar() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void edtCodigoExit() override;

private:
    TMotoristas* FMotoristas = nullptr;  // owned by the form
    bool FPreenchendo = false;
};

// "Cadastro de Veiculos": plate, model, year, colour, capacity, description,
// chassis, remarks, owner (a customer), type and fuel.
class TfrmCadVeiculos : public TfrmCadEntregasBase {
    Q_OBJECT
public:
    explicit TfrmCadVeiculos(QWidget* Owner = nullptr);
    ~TfrmCadVeiculos() override;
    TVeiculos* Veiculos() const { return FVeiculos; }

    TDBEdit* edtPlaca{};
    TDBEdit* edtModelo{};
    TDBEdit* edtAno{};
    TDBEdit* edtCor{};
    TDBEdit* edtPeso{};
    TDBEdit* edtChassi{};
    TDBEdit* edtCliente{};
    QLabel* lblNomeCliente{};
    TDBEdit* edtTipo{};
    QLabel* lblDescTipo{};
    TztDbValueCombobox* dvcbCombustivel{};
    TDBMemo* mmoObservacoes{};
    void AtualizarNomes();
    // The customer search for the owner, the type search for the type (F3
    // in their boxes): the chosen code into the vehicle.
    void PesquisarCliente();
    void PesquisarTipo();
    // Leaving the owner box with a code of no customer offers the quick
    // customer registration; declined, the code stays and the box keeps the focus.
    void ClienteSaiu();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    void FormCreate() override;
    void Gravar() override;
    void Excluir() override;

private:
    TVeiculos* FVeiculos = nullptr;  // owned by the form
};

// "Cadastro de Tipos de Veiculos": description, manufacturer and remarks.
class TfrmCadVeiculos_Tipos : public TfrmCadEntregasBase {
    Q_OBJECT
public:
    explicit TfrmCadVeiculos_Tipos(QWidget* Owner = nullptr);
    ~TfrmCadVeiculos_Tipos() override;
    TVeiculos_Tipos* Tipos() const { return FTipos; }

    TDBEdit* edtFabricante{};
    QLabel* lblNomeFabricante{};
    TDBMemo* mmoObservacoes{};
    void AtualizarFabricante();

protected:
    void FormCreate() override;
    void Gravar() override;
    void Excluir() override;

private:
    TVeiculos_Tipos* FTipos = nullptr;  // owned by the form
};
