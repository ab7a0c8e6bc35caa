// The processed NF-e (nfeProc): the document joined with its authorisation
// protocol, taken from stored files or built from the protocol fields.
#pragma once

#include "KitDFe.Conversao.h"
#include "dfeGerador.h"

#include <System.h>

#include <QString>

class TProcNFe {
public:
    // The result is in Gerador.ArquivoFormatoXML; true when no alert was
    // recorded (a missing file or key leaves an alert and no nfeProc).
    bool GerarXML();

    TGerador Gerador;
    QString ArquivoNFe;
    QString ArquivoRetRecibo;
    QString ArquivoRetSituacao;
    TKitTipoAmbiente tpAmb{};
    QString verAplic;
    QString chNFe;
    TDateTime dhRecbto;
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    QString versao;
    int cMsg = 0;
    QString xMsg;
    QString XmlNFe;
    QString XmlProtocolo;

private:
    void LerNFe();
    bool ProtocoloDoRecibo();
    bool ProtocoloDaSituacao();
    QString ProtocoloDosCampos() const;
};
