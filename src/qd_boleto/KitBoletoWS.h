// The web-service side of the boleto component: file/log and web-service
// settings, the query filter and the per-title return record. Nothing here
// talks to a bank; the records only give titles, the component and the
// layouts the shape they read (a title's own number and PIX data fall back to
// its return record, ValidarIndicadorSituacao reads the filter).
#pragma once

#include <Currency.h>
#include <System.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

enum TNivelLog { logNenhum, logSimples, logNormal, logCompleto, logParanoico };
enum TTipoAmbienteWS { tawsProducao, tawsHomologacao, tawsSandBox };
enum TOperacao {
    tpInclui, tpAltera, tpBaixa, tpConsulta, tpConsultaDetalhe, tpPIXCriar, tpPIXCancelar, tpPIXConsultar,
    tpCancelar, tpTicket
};

// An owning list of plain records, freed with its holder.
template <class T> class TKitListaPropria {
public:
    T& New() { return *FItens.emplace_back(std::make_unique<T>()); }
    int Count() const { return int(FItens.size()); }
    T& Items(int Index) const { return *FItens.at(size_t(Index)); }
    void Clear() { FItens.clear(); }

private:
    std::vector<std::unique_ptr<T>> FItens;
};

class TKitArquivos {
public:
    TNivelLog LogNivel = logNenhum;
    QString NomeArquivoLog;
    QString PathGravarRegistro;
    std::function<void(const QString& Linha, bool& Tratado)> OnGravarLog;

    // The event stays with its holder.
    void Assign(const TKitArquivos& Origem) {
        LogNivel = Origem.LogNivel;
        PathGravarRegistro = Origem.PathGravarRegistro;
        NomeArquivoLog = Origem.NomeArquivoLog;
    }
};

class TKitDataPeriodo {
public:
    TDateTime DataInicio;
    TDateTime DataFinal;
};

class TKitBoletoWSFiltroConsulta {
public:
    int IndicadorSituacao = 0;   // 0: not set
    QString CNPJCPFPagador;
    TKitDataPeriodo DataVencimento, DataRegistro, DataMovimento;
    int CodigoEstadoTituloCobranca = 0;
    int ContaCaucao = 0;
    int Carteira = 0;
    int IndiceContinuidade = 0;
    QString CodigoBoleto;
};

class TKitWebService {
public:
    TTipoAmbienteWS Ambiente = tawsHomologacao;
    TOperacao Operacao = tpInclui;
    QString VersaoDF = QStringLiteral("1.2");
    QString ArquivoCRT;
    QString ArquivoKEY;

    QString Certificado() const { return FCertificado; }
    void SetCertificado(const QString& Value);   // empties ArquivoCRT
    QString ChavePrivada() const { return FChavePrivada; }
    void SetChavePrivada(const QString& Value);   // empties ArquivoKEY
    TKitBoletoWSFiltroConsulta& Filtro() { return FFiltro; }
    [[noreturn]] void Enviar();   // EKitBoleto: no bank web service here

private:
    QString FCertificado;
    QString FChavePrivada;
    TKitBoletoWSFiltroConsulta FFiltro;
};

// The fiscal-document component has its own TConfiguracoes.
namespace KitBoletoWS {

class TConfiguracoes {
public:
    TKitArquivos& Arquivos() { return FArquivos; }
    TKitWebService& WebService() { return FWebService; }

private:
    TKitArquivos FArquivos;
    TKitWebService FWebService;
};

} // namespace KitBoletoWS

// ---- A title's web-service return ------------------------------------------------

class TKitBoletoHeader {
public:
    QString Versao, Autenticacao, UsuarioServico, Usuario, Operacao, Sistema, Data;
    int Indice = 0;
};

class TKitBoletoRejeicao {
public:
    QString Campo, Mensagem, Valor, Codigo, Versao, Ocorrencia;
};

class TKitBoletoControleNegocial {
public:
    QString OriRetorno, CodRetorno, NSU, Retorno;
};

class TKitBoletoComprovante {
public:
    TDateTime Data;
    QString Hora;
};

class TKitBoletoIDBoleto {
public:
    QString CodBarras, LinhaDig, NossoNum, URL, IDBoleto, NumeroDocumento;
};

class TKitBoletoSacadoRet {
public:
    QString NomeSacado, CNPJCPF, Logradouro, Cidade, UF, CEP, Email;
};

class TKitBoletoSacadoAvalistaRet {
public:
    QString NomeAvalista, CNPJCPF;
};

class TKitBoletoTituloRet {
public:
    QString NossoNumero;
    QString EMV;
    QString UrlPix;
    QString TxId;
    QString CodBarras, LinhaDig, SeuNumero, NumeroDocumento, Carteira, Contrato, EstadoTituloCobranca;
    TDateTime Vencimento, DataDocumento, DataRegistro, DataBaixa;
    Currency ValorDocumento, ValorPago, ValorAtual;
    TKitBoletoSacadoRet Sacado;
    TKitBoletoSacadoAvalistaRet SacadoAvalista;
    QStringList Mensagem, Informativo, Instrucoes;
};

class TKitBoletoDadosRet {
public:
    TKitBoletoControleNegocial ControleNegocial;
    TKitBoletoComprovante Comprovante;
    TKitBoletoIDBoleto IDBoleto;
    TKitBoletoTituloRet TituloRet;
};

class TKitBoletoRetornoWS {
public:
    TKitBoletoHeader Header;
    TKitBoletoDadosRet DadosRet;
    TKitListaPropria<TKitBoletoRejeicao> ListaRejeicao;
    QString CodRetorno, OriRetorno, MsgRetorno, JSON;
    int HTTPResultCode = 0;
    int IndicadorContinuidade = 0;
};

using TListaKitBoletoRetornoWS = TKitListaPropria<TKitBoletoRetornoWS>;
