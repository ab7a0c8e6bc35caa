// The documents of the NF-e component: each NotaFiscal holds one model and the
// writer bound to it, and renders it with the component's configuration.
#pragma once

#include "KitNFe.Classes.h"
#include "KitNFe.XmlWriter.h"
#include "KitNFeConfiguracoes.h"

#include <QString>

#include <memory>
#include <vector>

class TKitDFe;
class TKitNFe;
class TNotasFiscais;

class NotaFiscal {
public:
    // The defaults the emission then overwrites: model, layout, environment
    // and emission form from the configuration, "KitNFe" as verProc.
    explicit NotaFiscal(TNotasFiscais& Collection);
    NotaFiscal(const NotaFiscal&) = delete;
    NotaFiscal& operator=(const NotaFiscal&) = delete;

    TNFe& NFe() { return FNFe; }
    TNFeXmlWriter& EscritorXml() { return FEscritorXml; }
    TConfiguracoesNFe& Configuracoes() const { return *FConfiguracoes; }
    QString XmlNotaAssinado() const { return FXmlNotaAssinado; }
    QString XmlNota() const { return FXmlNota; }
    QString AlertasXml() const { return FAlertasXml; }
    // The faults of the last rendering that forbid signing, saving or
    // sending the document (TKitXmlWriter::ListaDeErros), one a line.
    QString ErrosXml() const { return FErrosXml; }
    QString ArquivoNota() const { return FArquivoNota; }
    void SetArquivoNota(const QString& Value) { FArquivoNota = Value; }

    // Copies the configuration into the writer, renders and returns the text
    // with the UTF-8 declaration; bad data ends in AlertasXml, never raised.
    // The text is written as the note is built, without a tree, unless
    // ComArvore: then only the writer's Documento() is built, the note's tree,
    // for a signer that takes the tree instead of parsing the text again, and
    // no text is made (XmlNota() is empty; the signer gives the signed one).
    QString MontarXmlNota(bool ComArvore = false);
    // Keeps a text that declares UTF-8 as it is; any other loses its
    // declaration and gets the UTF-8 one.
    void DefinirXmlNota(const QString& Texto);
    // Checks the issuer's CNPJ against the loaded certificate's
    // (EKitDFeException), renders, has the component's SSL().Assinar sign
    // infNFe and reads the signature back into NFe.Signature; an NFC-e then
    // gets its QR code and is rendered again. Saved when Arquivos.Salvar is on
    // and SalvarApenasNFeProcessadas off. A rendering with ErrosXml raises
    // EKitNFeException with them, nothing signed.
    void AssinarNota();
    // Signs first when there is no signed text yet.
    QString ObterXmlAssinado();
    // EKitNFeException with ErrosXml when the rendering has any.
    bool GravarXmlNota(const QString& NomeArquivo = QString(), const QString& Pasta = QString());
    QString NomeArquivoNota() const;
    QString PastaArquivoNota() const;
    QString CaminhoArquivoNota(const QString& NomeArquivo, const QString& Pasta = QString()) const;
    QString ChaveNota() const;
    int CStatNota() const;
    QString MotivoNota() const;
    bool NotaConfirmada() const;
    bool NotaProcessada() const;

private:
    void CopiarConfiguracoes();
    void RecusarComErros() const;

    TNotasFiscais& FColecao;  // owns this document
    TNFe FNFe;
    TNFeXmlWriter FEscritorXml{FNFe};
    TConfiguracoesNFe* FConfiguracoes;  // not owned; the component's
    QString FXmlNotaAssinado;
    QString FXmlNota;
    QString FAlertasXml;
    QString FErrosXml;
    QString FArquivoNota;
};

class TNotasFiscais {
public:
    // EKitNFeException "AOwner deve ser do tipo TKitNFe" for any other owner.
    explicit TNotasFiscais(TKitDFe* Componente);
    TNotasFiscais(const TNotasFiscais&) = delete;
    TNotasFiscais& operator=(const TNotasFiscais&) = delete;

    TKitNFe& Componente() const { return *FComponente; }
    TConfiguracoesNFe& Configuracoes() const { return *FConfiguracoes; }
    QString NamePath() const { return QStringLiteral("NotaFiscal"); }

    NotaFiscal& Add();
    void MontarXmlNotas(bool ComArvore = false);
    NotaFiscal& Items(int i) const { return *FItems.at(size_t(i)); }
    int Count() const { return int(FItems.size()); }
    void Clear() { FItems.clear(); }

private:
    TKitNFe* FComponente;               // not owned; owns this collection
    TConfiguracoesNFe* FConfiguracoes;  // not owned; the component's
    std::vector<std::unique_ptr<NotaFiscal>> FItems;
};
