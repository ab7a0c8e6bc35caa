// Unit dmFormasPgto: the payment means (table FORMAS_PGTO) the sales,
// receipts and cash sessions are paid with, keyed by their two-character code.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TFormasPgto : public TDataSetBizObj {
    Q_OBJECT
public:
    // Bits of FLAGS the other subsystems read.
    enum : int { FlagSistema = 2, FlagAVista = 4, FlagCartao = 16 };

    explicit TFormasPgto(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

    // By code ("01"), compared as text; a Null key opens no row, ready for
    // insertion. OcultarSistema applies, SomenteAtivos does not.
    bool FindByKey(const QVariant& Key) override;
    // In the order list Ordem (empty: none). Flags other than -1 keeps the
    // forms with any of its bits; SomenteAtivos and OcultarSistema apply.
    bool FindAll(const QString& Ordem, int Flags) override;
    bool CheckExist(const QVariant& Key) override;

    QString GetCodigo();
    QString GetDescricao();
    bool GetInativo();  // LINATIVO 'T'
    bool EDoSistema();
    bool EAVista();
    bool ECartao();

    // Only forms with LINATIVO 'F' in FindAll.
    bool SomenteAtivos = false;
    // System forms (flag bit 2) left out of FindByKey and FindAll.
    bool OcultarSistema = false;

private:
    bool TemFlag(int Mascara);
};

// The process-wide payment means, owned by the start-up module (Tdm1).
extern TFormasPgto* FormasPgto;
