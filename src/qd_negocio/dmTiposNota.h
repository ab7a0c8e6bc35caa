// Unit dmTiposNota: the invoice types (table tipos_nota), what kind of
// operation each note is and how entering or issuing it behaves, and the
// start-up's dropping of the CFOPs a type was given that do not fit its kind.
#pragma once

#include <dmCodDescBizObj.h>
#include <dmConnection.h>

#include <QString>
#include <QVariant>

class TTiposNota : public TCodDescBizObj {
    Q_OBJECT
public:
    explicit TTiposNota(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TTiposNota() override;

    // A Null or empty key opens no row, ready for insertion.
    bool FindByKey(const QVariant& Key) override;
    // Opcoes is ignored; Ordem is the order list.
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;

    int GetId();
    QString GetTipo();
    int GetSerieDefaultNFe();
    QString GetCSTPis();
    QString GetCSTCofins();
    QString GetCSTIPI();
    QString GetCSTIbsCbs();
    QString GetClassTribIbsCbs();

    // The lowest id of kind "01" (sale); 0 when there is none.
    static int ObterTipoVendaPadrao();

    // True when CFOP does not fit the operation kind Tipo (tipos_nota.atipo:
    // "01" sale, "02" purchase, "03" sale return, "04" purchase return, "05"
    // outgoing transfer, "06" incoming transfer, "07" other entries, "08"
    // other exits, "09" plain issue, "10" plain entry). 5929 and 6929 (the
    // note that goes with a fiscal receipt) fit only kind 09. A dot in the
    // code ("5.102") is ignored.
    static bool CFOPIncompativel(const QString& Tipo, const QString& CFOP);

    // Deletes the CFOPs of type Id (nothing else points at them), in
    // Sessao's transaction (null: the shared one); the caller commits.
    static void ExcluirCFOPs(const QVariant& Id, IConnectionSession* Sessao);

    // Deletes every TIPOS_NOTA_CFOPS row whose CFOP does not fit its type, in
    // a transaction of its own: all of them or, on an error, none.
    static void CorrigirInconsistenciasCFOP();

protected:
    void qryDadosBeforePost(TDataSet& DataSet);
};
