// Units fmCadMotoristas, fmCadVeiculos, fmCadVeiculos_Tipos: the registries
// of the drivers, vehicles and vehicle types of the delivery orders.
#pragma once

#include "fmCadEntregasBase.h"

#include <QEvent>

class QComboBox;
class QLabel;
class TSpeedButton;
class TDBMemo;
class TfmeEndereco;
class TMotoristas;
class TVeiculos;
class TVeiculos_Tipos;
class TztDbValueCombobox;

// "Cadastro de Motoristas": name, the address frame (filled from the postal
// code), telephones and remarks.
class TfrmCadMotoristas : public TfrmCadEntregasBase {
    Q_OBJECT
public:
    explicit TfrmCadMotoristas(QWidget* Owner = nullptr);
    TMotoristas* Motoristas() const { return FMotoristas; }

    TfmeEndereco* fmeEndereco{};
    TDBEdit* edtFone{};
    TDBEdit* edtCelular{};
    TDBMemo* mmoObservacoes{};
    void FormKeyDown(Word& Key, TShiftState Shift) override;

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
    TVeiculos* Veiculos() const { return FVeiculos; }

    TDBEdit* edtPlaca{};
    TDBEdit* edtModelo{};
    TDBEdit* edtAno{};
    TDBEdit* edtCor{};
    TDBEdit* edtPeso{};
    TDBEdit* edtChassi{};
    TDBEdit* edtCliente{};
    TSpeedButton* spdCliente{};
    QLabel* lblNomeCliente{};
    TDBEdit* edtTipo{};
    TSpeedButton* spdTipo{};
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
    // The chosen vehicle's plate and year shown, the focus on the plate:
    // leaving the code loads it.
    void Pesquisar() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;

private:
    // With credit control on, a blocked account of the owner or of the
    // issuers of its cheques abandons the owner box's exit.
    void ContaBloqueada(int Cliente);
    TVeiculos* FVeiculos = nullptr;  // owned by the form
};

// The message asking a registry to show the record of an id; the screen
// answers in Encontrado.
class TEventoIrParaRegistro : public QEvent {
public:
    static constexpr QEvent::Type Tipo = QEvent::Type(8191);
    explicit TEventoIrParaRegistro(int Id) : QEvent(Tipo), Id(Id) {}
    const int Id;
    bool Encontrado = false;
};

// "Cadastro de Tipos de Veiculos": description, manufacturer and remarks.
class TfrmCadVeiculos_Tipos : public TfrmCadEntregasBase {
    Q_OBJECT
public:
    explicit TfrmCadVeiculos_Tipos(QWidget* Owner = nullptr);
    TVeiculos_Tipos* Tipos() const { return FTipos; }

    TDBEdit* edtFabricante{};
    TSpeedButton* spdFabricante{};
    QLabel* lblNomeFabricante{};
    TDBMemo* mmoObservacoes{};
    void AtualizarFabricante();
    // The supplier search over the manufacturers (F3 in its box): the chosen
    // code into the type.
    void PesquisarFabricante();
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    // The go-to-record request: false for -1; otherwise whether the type was
    // found, its id then in the code box.
    bool IrParaRegistro(int Id);

protected:
    void FormCreate() override;
    void Pesquisar() override;
    void Gravar() override;
    void Excluir() override;
    void edtCodigoExit() override;
    bool event(QEvent* Evento) override;

private:
    TVeiculos_Tipos* FTipos = nullptr;  // owned by the form
};
