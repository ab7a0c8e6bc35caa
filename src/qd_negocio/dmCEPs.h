// Unit dmCEPs: the postal-code registry (table ceps). A code the registry
// lacks is asked of the postal-code web service when the station allows it,
// and the answer is stored (table ceps_ce) before the look-up opens again.
#pragma once

#include <dmConsulta.h>
#include <dmDataSetBizObj.h>
#include <uPergunta.h>

#include <QString>
#include <QVariant>

class TCEPS : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TCEPS(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TCEPS() override;

    // A key of exactly 8 characters the registry lacks goes to the web service
    // when "miscelaneas.consultar_cep_auto" is on (default); its answer is
    // written in a session of its own, committed before the look-up opens
    // again. A failed request or write raises; a code the service does not
    // know gives false. Blocks the caller during the request.
    bool FindByKey(const QVariant& Key) override;
    // Opcoes is ignored; Ordem is the order list.
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;

    QString GetTipo();
    QString GetLogradouro();
    QString GetBairro();
    QString GetCidade();
    QString GetUF();
    QString GetCodMunicipio();
    QString GetLogradouroCompleto();  // the street type, a blank, the street

    static bool CepDesativado(const QString& CEP);  // false for an unknown code
    // The user's "do not warn again" for CEP, committed in a session of its own.
    static void DesativarAviso(const QString& CEP);
    // The street types ("id", "tipo"), open, in the order of their names.
    static IConsultaPtr TiposLogradouro();
    // Validates the values (uAppCore::EValidationError) and inserts the code,
    // committed in a session of its own; an unknown district is stored as 0.
    // A code the insert left unwritten is told to Aviso as a warning.
    static void CadastrarCep(const QVariant& TipoLogradouro, const QString& Logradouro, const QString& CEP,
                             const QString& Bairro, const QString& UF, const TPergunta& Aviso);

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);

private:
    bool AbrirCep(const QVariant& Key);
};

// The process-wide instance: null until the start-up sets it, freed at exit.
// Screens use it when set, else make their own.
extern TCEPS* CEPS;  // not owned here
