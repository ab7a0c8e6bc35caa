// Bradesco (237): identity values, the own-number check digit with its "P",
// the barcode's free field and the two amounts of the CNAB 400 detail.
#pragma once

#include "KitBancoClass.h"

#include <memory>

class TKitBancoBradesco : public TKitBancoClass {
public:
    explicit TKitBancoBradesco(TKitBanco* AOwner);

    QString FormatarDigitoNossoNumero() override;
    QString MontarCampoLivre(TKitTitulo& Titulo) override;
    void DefinirNossoNumeroEDigito(TKitTitulo& Titulo, QString& NossoNumero, QString& Digito) override;
    QString MontarCampoNossoNumero(TKitTitulo& Titulo) override;

    // Interest charged per day of delay, by the title's CodigoMoraJuros, in
    // money to the centavo (ABNT), cut once on the exact amount: a rate a
    // month of the document value over 30 days.
    Currency CalcularJurosDiario(const TKitTitulo& Titulo);
    // The fine as a percentage of the document value; a fixed fine is
    // converted, and gives 0 without a document value.
    double CalcularPercentualMulta(const TKitTitulo& Titulo);

    // CNAB 400: detail "1" (400 characters, 444 with an NF-e key), message
    // "2" (empty without a second line; upper-cases Mensagem on the title)
    // and guarantor "7"; Sequencia is the record's own sequence number.
    QString MontarRegistroTransacao400(TKitTitulo& Titulo, int Sequencia);
    QString MontarRegistroMensagem400(TKitTitulo& Titulo, int Sequencia) override;
    QString MontarRegistroAvalista400(TKitTitulo& Titulo, int Sequencia);
    void GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) override;
    void LerRetorno400(const QStringList& Linhas) override;
    void LerRegistroComplementar400(TKitTitulo* Titulo, const QString& Linha) override;
    // CNAB 240: segments P, Q and, with a second or third discount or a
    // fine, R; each advances QtdRegistrosLote, its sequence number.
    QString GerarRegistroTransacao240(TKitTitulo& Titulo) override;

    // Code tables, by the component's LayoutRemessa at the time of the call.
    TKitTipoOcorrencia CodigoOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) override;
    using TKitBancoClass::CodigoMotivoToDescricao;
    QString CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, const QString& CodMotivo) override;

private:
    QString InicioSegmento240(QChar Segmento, const QString& Movimento);
};

// Makes cobBradesco create this layout.
void RegistrarKitBancoBradesco();
