// The NF-e component: the DF-e base with the NF-e configuration and the
// collection of documents; also the NFC-e QR code and the look-ups of the
// web-service address table by model, state and environment.
#pragma once

#include "KitDFe.h"
#include "KitNFeConfiguracoes.h"
#include "KitNFeNotasFiscais.h"
#include "dfeConversaoNFe.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class TKitNFe : public TKitDFe {
public:
    TKitNFe();
    ~TKitNFe() override;

    TConfiguracoesNFe& Configuracoes() const;
    TNotasFiscais& NotasFiscais() { return FNotasFiscais; }
    // 0 idle, 9 while an e-mail is being sent.
    quint8 Status() const { return FStatus; }

    QString NomeSchemaServico(const QString& Servico) const override;
    QString NomeModeloDFe() const override;
    QString NameSpaceURI() const override;
    void EnviarEmail(const QString& Para, const QString& Assunto, const QString& Mensagem, const QStringList& CC = {},
                     const QStringList& Anexos = {}, const QByteArray* StreamDocumento = nullptr,
                     const QString& NomeArquivo = QString(), const QStringList& ReplyTo = {},
                     const QStringList& CCO = {}) override;

    // Schema folder + "e<stem>_v1.00.xsd"; empty when Versao is 0.
    QString ArquivoSchemaEvento(TSchemaNFe Schema, double Versao) const;
    QString VersaoServico(TServicoNFe Servico);
    // The section is "SVC-AN"/"SVC-RS" for those emission forms, else the state.
    void ObterServico(TServicoNFe Servico, double& Versao, QString& URL, QString& ServicoWS, QString& SoapAction);
    static bool UsaServicoAutorizacao(TdfeVersaoDF Versao, TdfeModeloDF Modelo, int cUF);
    static bool CStatConfirmado(int cStat);
    static bool CStatProcessado(int cStat);
    static bool CStatCancelado(int cStat);

    // The whole QR-code address of an NFC-e. Versions 1 and 2 need Geral.CSC
    // (EKitNFeException without it); version 3 offline needs AssinarComCertificado.
    QString MontarQRCode(const TNFe& NFe);
    QString ObterUrlConsultaNFCe(int cUF, TKitTipoAmbiente tpAmb, double Versao);
    // 0 for layouts before 4.00; else Geral.VersaoQRCode, at least 1.
    int VersaoQRCodeEfetiva(double VersaoLayout) const;

    // RSA-SHA1 of Dados with the certificate's private key (raw signature
    // bytes); set by whoever loads the certificate.
    std::function<QByteArray(const QByteArray& Dados)> AssinarComCertificado;

protected:
    std::unique_ptr<TConfiguracoes> CriarConfiguracoes() override;

private:
    QString MontarQRCodeV1(const TNFe& NFe, const QString& URL);
    QString MontarQRCodeV2(const TNFe& NFe, const QString& URL);
    QString MontarQRCodeV3(const TNFe& NFe, const QString& URL);
    // The CSC, or the refusal when none is configured.
    QString CSCObrigatorio() const;
    void SetStatus(quint8 Value);

    TNotasFiscais FNotasFiscais{this};
    quint8 FStatus = 0;
};
