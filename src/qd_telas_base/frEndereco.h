// Unit frEndereco: the address frame the person registries embed once per
// address — postal code with its search, street, number, district, state,
// city, IBGE city code, country, reference point and, where the host shows
// it, the delivery route — and the two small address dialogs.
#pragma once

#include "fmDlgOkCancelHelpApp.h"

#include <DB.h>
#include <dmConsulta.h>
#include <Forms.h>
#include <uAppCore.h>

#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QRadioButton;
class TCidades;
class TDBEdit;
class TDBLookupComboBox;
class TPaises;
class TRegioes;
class TSpeedButton;
class TztEdit;

class TfmeEndereco : public TFrame {
    Q_OBJECT
public:
    using TSelecionarCEPEvent = std::function<void(TfmeEndereco* Sender, const IBundlePtr& Dados)>;

    explicit TfmeEndereco(QWidget* Owner = nullptr);
    ~TfmeEndereco() override;

    // Every editor's data source; their fields are the defaults below unless
    // the host renames them.
    void SetDataSource(TDataSource* Fonte);
    // The route look-up shows only when the host gives it the routes
    // (ROTA_ID, DESCRICAO).
    void SetRotas(TDataSource* Rotas);

    // The postal-code search; on Ok the bundle goes to OnSelecionarCEP, when set.
    void spdFindCEPClick();
    // A city chosen that no state has: the focus stays and "Cidade não localizada".
    void dlcbCidadeExit();
    // An IBGE code typed sets state and city, or "Município não localizado.".
    void edtCod_MunicipioExit();

    TSelecionarCEPEvent OnSelecionarCEP;
    int Tag = 0;  // hosts tell their frames apart by it

    QLabel* lblTitulo{};
    QLabel* lblSubtitulo{};
    TDBEdit* edtCEP{};
    TSpeedButton* spdFindCEP{};
    TDBEdit* edtEndereco{};
    TDBEdit* edtNumero{};
    TDBEdit* edtBairro{};
    QLabel* lblUF{};
    TDBLookupComboBox* lkEditUF{};
    TDBLookupComboBox* dlcbCidade{};
    TDBEdit* edtCod_Municipio{};
    TDBLookupComboBox* lkPais{};
    QLineEdit* edtNomePais{};
    TDBEdit* edtPontoReferencia{};
    TDBLookupComboBox* lkRota{};
    TSpeedButton* spdCopiaEndereco{};  // hidden unless the host gives it an action

private:
    void CriarComponentes();
    void cdsRegioesAfterScroll();
    void lkPaisChange();
    std::unique_ptr<TRegioes> FRegioes;
    std::unique_ptr<TCidades> FCidades;
    std::unique_ptr<TPaises> FPaises;
    TDataSource DSRegioes;
    TDataSource DSCidades;
    TDataSource DSPaises;
};

// Acao (run under Guard) whenever Alvo loses the focus to anything but its
// own drop-down: how a host checks a look-up when the user leaves it.
void AoSairDoLookup(QWidget* Alvo, std::function<void()> Acao);

// The street type and name of a postal code about to be added to the local
// registry.
class TfrmDlgLogradouro : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgLogradouro(QWidget* Owner = nullptr);
    ~TfrmDlgLogradouro() override;

    // True on Ok with the chosen type's id as text (empty when none) and the
    // typed street; false on cancel, the out values untouched.
    static bool Executar(QString& TipoID, QString& Logradouro, const QString& Inicial);

    TztEdit* edtLogradouro{};
    TDBLookupComboBox* lkTipo{};

private:
    IConsultaPtr FTipos;
    TDataSource DSTipos;
};

// Which of a customer's two addresses a printout uses.
class TfrmDlgTipoEnder : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgTipoEnder(QWidget* Owner = nullptr);

    // True on Ok with 1 for "Endereço 1" (the default) and 2 for "Endereço 2".
    static bool Executar(int& Tipo);

    QRadioButton* rbEndereco1{};
    QRadioButton* rbEndereco2{};
};
