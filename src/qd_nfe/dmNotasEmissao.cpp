// The emission of a stored note: guard, model, XML, send and stored outcome.
#include "dmNotas.h"

#include "uEmissaoNFe.h"
#include "uEmissaoNFeComum.h"
#include "uNFeProxy.h"
#include "uNFe_Controlador.h"
#include "uNFe_Util.h"
#include "uValidadorNFe.h"

#include <IniFiles.h>
#include <KitNFe.h>
#include <NfeCoreXml.h>
#include <dmCidades.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uAppCoreLogger.h>
#include <uAppCoreValidadores.h>
#include <ztFunc.h>

#include <QCoreApplication>

namespace dmNotasEmissao_impl {

// A test build must never reach the production environment.
void ChecarVersaoDeTestes() {
    bool especial = false, privada = false, depuracao = false, preliminar = false;
    if (InfoVersaoArquivo(QCoreApplication::applicationFilePath(), especial, privada, depuracao, preliminar) &&
        preliminar && Config->GetAmbiente() == 1)
        throw EOperationError(
            QStringLiteral("Não é possível emitir documento fiscal de produção em versão de testes. \r\nVerifique o "
                           "tipo de ambiente nas configurações e tente novamente"));
}

// An empty station serial asks the user once; what is chosen is kept.
void SelecionarCertificadoSeVazio() {
    TLocalConfig& local = GetLocalConfig();
    if (!local.GetNumSerieCertificado().trimmed().isEmpty()) return;
    QString serie;
    if (TNFe_Controlador400::SelecionarCertificado(serie, local.GetCertificadoCurrentUser()))
        local.SetNumSerieCertificado(serie);
    GetLogger()->Debug(QStringLiteral("Certificado Selecionado: ") + local.GetNumSerieCertificado());
}

bool Branco(const QString& Texto) { return Texto.trimmed().isEmpty(); }

void Exigir(bool Condicao, const QString& Mensagem) {
    if (!Condicao) throw Exception(Mensagem);
}

}  // namespace dmNotasEmissao_impl

void TNotas::ValidarNota(TNotas& Nota) {
    TEmpresas empresa(nullptr, Nota.Ctx);
    empresa.FindByKey(CodigoEmpresaAtual());
    ValidarNota(Nota, empresa);
}

void TNotas::ValidarNota(TNotas& Nota, TEmpresas& Empresa) {
    using namespace dmNotasEmissao_impl;
    const QString cnpj = Empresa.GetCGC();
    Exigir(!Branco(cnpj) && uValidadorNFe::TValidador::ValidarCNPJ(cnpj),
           QStringLiteral("Erro: O CNPJ da empresa não foi informado ou é inválido."));
    Exigir(!Branco(Empresa.GetRazaoSocial()),
           QStringLiteral("Erro: A razão social da empresa não foi informado ou é inválida."));
    Exigir(!Branco(Empresa.GetEndereco()),
           QStringLiteral("Erro: O endereço da empresa não foi informado ou é inválido."));
    Exigir(!Branco(Empresa.GetBairro()),
           QStringLiteral("Erro: O bairro do endereço da empresa não foi informado ou é inválido."));
    Exigir(!Branco(Empresa.GetCidade()),
           QStringLiteral("Erro: O nome da cidade do endereço da empresa não foi informado ou é inválido."));
    Exigir(!Branco(Empresa.GetUF()),
           QStringLiteral("Erro: A UF do endereço da empresa não foi informado ou é inválida."));

    const bool normal = Nota.GetEspecie() == u"N";
    const QString tipo = Nota.GetTipo();
    const QString uf = Nota.GetUF().toString().trimmed();
    if (normal) {
        Exigir(tipo != u"S" || !Branco(Nota.GetCodCliente().toString()),
               QStringLiteral("Erro: O cliente não foi informado."));
        Exigir(tipo != u"E" || !Branco(Nota.GetCodFornecedor().toString()),
               QStringLiteral("Erro: O Fornecedor não foi informado."));
        const QString codUF = uEmissaoNFe_impl::CodigoUF(Nota.Ctx, uf);
        bool ok = false;
        const int numeroUF = codUF.trimmed().toInt(&ok);
        if (!ok)
            throw uAppCore::EValidationError(QStringLiteral("O código da UF no cadastro de regiões não foi informado"));
        TCidades::ValidarMunicipio(Nota.GetCodMunicipio().toString(), quint8(numeroUF));
    }
    const QString documento = Nota.GetCGC().toString().trimmed();
    if (documento.isEmpty()) {
        Exigir(!normal || uf == u"EX", QStringLiteral("Erro: CPF/CNPJ é requerido para operações de venda"));
    } else if ((documento.length() == 14 && !TCNPJ::EhValido(documento, true)) ||
               (documento.length() == 11 && !TCPF::EhValido(documento, true))) {
        throw uAppCore::EValidationError(QStringLiteral("Erro: CPF/CNPJ inválido"));
    }
    const QString cfop = Nota.GetCFOP().left(1);
    Exigir(!(tipo == u"S" && !cfop.isEmpty() && QStringLiteral("123").contains(cfop)),
           QStringLiteral("Erro: CFOP de entrada para nota de saída não é permitido"));
    Exigir(!(tipo == u"E" && !cfop.isEmpty() && QStringLiteral("567").contains(cfop)),
           QStringLiteral("Erro: CFOP de saida para nota de entrada não é permitido"));
}

void TNotas::MontarXmlNFe(int NotaID, TKitNFe& Componente, TNotas& Nota) {
    using namespace dmNotasEmissao_impl;
    SelecionarCertificadoSeVazio();
    ChecarVersaoDeTestes();
    // Opens the lines too, by the same condition FindByNota would read them
    // again, with only the columns the filling reads (the engine's fetch of
    // every column of every line was most of the read); the payments with
    // the change row, which the payment group shows.
    Nota.FindByKeyIncluindoTroco(NotaID, ColunasDosItensNFe);
    if (Nota.IsEmpty()) throw Exception(QStringLiteral("Nota não encontrada"));
    TEmpresas empresa(nullptr, Ctx);
    empresa.FindByKey(CodigoEmpresaAtual());
    ValidarNota(Nota, empresa);
    NotaFiscal& documento = Componente.NotasFiscais().Add();
    PreencherNFe(documento.NFe(),
                 {Nota, empresa, *Config, Ctx,
                  [&Nota](const QVariant& PedidoID) { return Nota.PedidoPossuiServico(PedidoID); }, OnPergunta});
    // Only the tree is made: the send (or the signing) signs it as it is.
    Componente.NotasFiscais().MontarXmlNotas(true);
    if (Componente.NotasFiscais().Count() == 0)
        throw Exception(QStringLiteral("Ocorreu um erro gerando o XML da nota fiscal"));
    // A text the writer emptied or cut below its minimum (an emoji for a
    // product's name) would only come back as SEFAZ's rejection.
    const QString erros = Componente.NotasFiscais().Items(0).ErrosXml().trimmed();
    if (!erros.isEmpty()) throw uAppCore::EValidationError(erros);
}

void TNotas::AssinarNFe(int NotaID, TNFeAssinada& Assinada) {
    using namespace dmNotasEmissao_impl;
    const TConfig::TLeituraUnica configuracao(*Config);
    // The station's file too, which the certificate and the controllers read several times a note.
    const TIniFile::TLeituraUnica estacao(GetLocalConfig().Arquivo());
    GetLogger()->Debug(QStringLiteral("Iniciando a assinatura da NF-e. VersaoLayOut = ") +
                       VersaoLayoutNFe(Config->GetLayoutNFe()));
    TKitNFe componente;
    // Read into this object: a second one would be built and torn down for each note for nothing.
    MontarXmlNFe(NotaID, componente, *this);
    NotaFiscal& documento = componente.NotasFiscais().Items(0);

    Assinada.Modelo = GetModelo() == u"65" ? QStringLiteral("65") : QStringLiteral("55");
    const INFeControladorPtr controlador =
        Assinada.Modelo == u"65" ? Config->CriarControladorNFCe() : Config->CriarControladorNFe();
    const auto assinador = std::dynamic_pointer_cast<INFeControladorArvore>(controlador);
    if (!assinador) {
        // The clerk reads the message; the developer's detail goes to the log.
        GetLogger()->Error(QStringLiteral("NF-e signing: the controller cannot sign a note's tree"));
        throw EInvalidOperation(QString::fromUtf8(
            "Não foi possível assinar a NF-e: o serviço de NF-e configurado nesta estação não assina notas."));
    }
    Assinada.Chave = SomenteNumeros(documento.NFe().infNFe.Id);
    Assinada.Ambiente = documento.NFe().ide.tpAmb == taProducao ? 1 : 2;
    Assinada.Xml = assinador->AssinarNFeParaEnvio(Assinada.Chave, documento.EscritorXml().Documento());
    Assinada.Controlador = controlador;
}

