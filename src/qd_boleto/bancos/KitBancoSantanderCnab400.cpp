// Santander's CNAB 400 remittance (header, records 1, 8 and 2, trailer) and
// return reader.
#include "KitBancoSantander.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"
#include "KitCnabRegistro.h"
#include "KitCnabTexto.h"

#include <SysUtils.h>
#include <uAppCoreString.h>

using namespace KitBoletoUtil;

namespace KitBancoSantanderCnab400_impl {

// A date the record writes only from 2000 on; zeros before.
TDateTime DesdeDoisMil(TDateTime Data) {
    return Data >= EncodeDate(2000, 1, 1) ? Data : TDateTime();
}

// A message line as the bank prints it: accents folded, printable characters only.
QString LinhaMensagem(const QStringList& Mensagem, qsizetype Indice) {
    QString linha;
    for (const QChar c : KitCnabTexto::DobrarAcentos(Mensagem.value(Indice)))
        if (c.unicode() >= 32 && c.unicode() < 127)
            linha += c;
    return linha;
}

namespace Detalhe {
using namespace KitCnabLeitura;
using enum KitCnabRegistro::TTipoCampoCnab;
inline constexpr TCampoRetorno Ocorrencia{109, 2, "Código de Ocorrência", tcnNumero};
inline constexpr TCampoRetorno DataOcorrencia{111, 6, "Data da Ocorrência", tcnData};
inline constexpr TCampoRetorno ComErro{135, 2, "Código de Erros", tcnCodigo};
inline constexpr TCampoRetorno Vencimento{147, 6, "Data de Vencimento", tcnData};
inline constexpr TCampoRetorno ValorTitulo{153, 13, "Valor do Título", tcnValor};
inline constexpr TCampoRetorno Especie{174, 2, "Espécie do Documento", tcnCodigo};
inline constexpr TCampoRetorno Tarifa{176, 13, "Valor da Tarifa Cobrada", tcnValor};
inline constexpr TCampoRetorno OutrasDespesas{189, 13, "Outras Despesas", tcnValor};
inline constexpr TCampoRetorno JurosAtraso{202, 13, "Juros de Atraso", tcnValor};
inline constexpr TCampoRetorno IOF{215, 13, "Valor do IOF", tcnValor};
inline constexpr TCampoRetorno Abatimento{228, 13, "Valor do Abatimento", tcnValor};
inline constexpr TCampoRetorno Desconto{241, 13, "Valor do Desconto", tcnValor};
inline constexpr TCampoRetorno Recebido{254, 13, "Valor Total Recebido", tcnValor};
inline constexpr TCampoRetorno Juros{267, 13, "Juros de Mora", tcnValor};
inline constexpr TCampoRetorno OutrosCreditos{280, 13, "Outros Créditos", tcnValor};
inline constexpr TCampoRetorno DataCredito{296, 6, "Data do Crédito", tcnData};
constexpr TCampoNumerico Valores[] = {
    Numerico(ValorTitulo), Numerico(Tarifa), Numerico(OutrasDespesas), Numerico(JurosAtraso), Numerico(IOF),
    Numerico(Abatimento), Numerico(Desconto), Numerico(Recebido), Numerico(Juros), Numerico(OutrosCreditos),
};
}  // namespace Detalhe

} // namespace KitBancoSantanderCnab400_impl

namespace santander400 = KitBancoSantanderCnab400_impl;

void TKitBancoSantander::GerarRegistroHeader400(int, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const TKitCedente& cedente = Cedente();
    Remessa().ValorTotalLote = Currency();
    const TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const TDateTime data = boleto.DataArquivo != TDateTime() ? boleto.DataArquivo : Now();
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Header"), 400,
        {Fixo(1, 11, "Identificação do Arquivo", QStringLiteral("01REMESSA01")),
         Texto(12, 15, "Literal de Serviço", QStringLiteral("COBRANCA")),
         Digitos(27, 20, "Código de Transmissão", cedente.CodigoTransmissao),
         Texto(47, 30, "Nome do Beneficiário", cedente.Nome), Inteiro(77, 3, "Código do Banco", 33),
         Texto(80, 15, "Nome do Banco", QStringLiteral("SANTANDER")), Data(95, 6, "Data de Gravação", data),
         Zeros(101, 16, "Zeros"), Brancos(117, 275), Zeros(392, 3, "Número da Versão"),
         Inteiro(395, 6, "Número Sequencial", 1)})));
}

void TKitBancoSantander::GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) {
    using namespace KitCnabRegistro;
    using santander400::DesdeDoisMil;
    const TKitCedente& cedente = Cedente();
    const TKitSacado& sacado = Titulo.Sacado;
    const QString digito = CalcularDigitoVerificador(Titulo);
    const QString ocorrencia = TipoOcorrenciaToCodigoRemessa(Titulo.OcorrenciaOriginal.Tipo);
    const QString especie = EspecieDocToCodigo(Titulo);
    const QString diasProtesto = InstrucaoProtesto400(Titulo);
    // Protest days ask for the protest instruction, in the first free slot.
    QString instrucao1 = Trim(Titulo.Instrucao1);
    QString instrucao2 = Trim(Titulo.Instrucao2);
    if (diasProtesto != u"00" && instrucao1 != u"06" && instrucao2 != u"06")
        (instrucao1.isEmpty() ? instrucao1 : instrucao2) = QStringLiteral("06");
    const QString carteira = CodigoCarteira(Titulo);
    const int codigoCarteira = StrToIntDef(carteira, 0);
    const bool comMulta = Titulo.PercentualMulta > 0;
    const QString conta = SomenteNumeros(cedente.Conta());
    const QString transmissao = PadRight(Trim(cedente.CodigoTransmissao), 20, u'0');
    // The records go to the file, and the title to the total, only when all
    // of them were built: a refused title leaves the trailer as it was.
    QStringList registros;
    const auto sequencia = [&] { return Linhas.size() + registros.size() + 1; };

    registros.append(UpperCase(MontarRegistro(
        QStringLiteral("Registro 1"), 400,
        {Fixo(1, 1, "Código do Registro", QStringLiteral("1")),
         Fixo(2, 2, "Tipo de Inscrição do Beneficiário",
              cedente.TipoInscricao() == pJuridica ? QStringLiteral("02") : QStringLiteral("01")),
         Digitos(4, 14, "CNPJ ou CPF do Beneficiário", cedente.CNPJCPF()),
         Codigo(18, 20, "Código de Transmissão", transmissao), Codigo(38, 25, "Número de Controle", Titulo.SeuNumero),
         Digitos(63, 7, "Nosso Número", Titulo.NossoNumero().right(7)), Fixo(70, 1, "Dígito do Nosso Número", digito),
         Data(71, 6, "Data do Segundo Desconto", DesdeDoisMil(Titulo.DataAbatimento)), Brancos(77, 1),
         Inteiro(78, 1, "Informação de Multa", comMulta ? 4 : 0),
         Taxa(79, 4, "Percentual de Multa", comMulta ? PercentualMultaExato(79, "Percentual de Multa", Titulo) : 0),
         Zeros(83, 2, "Unidade de Valor Moeda Corrente"), Zeros(85, 13, "Valor do Título em Outra Unidade"),
         Brancos(98, 4), Data(102, 6, "Data para Cobrança de Multa", Titulo.DataMulta),
         Inteiro(108, 1, "Código da Carteira", codigoCarteira), Digitos(109, 2, "Código da Ocorrência", ocorrencia),
         Codigo(111, 10, "Seu Número", Titulo.NumeroDocumento), Data(121, 6, "Data de Vencimento", Titulo.Vencimento()),
         Valor(127, 13, "Valor do Título", Titulo.ValorDocumento()), Inteiro(140, 3, "Banco Cobrador", 33),
         Digitos(143, 5, "Agência Cobradora",
                 codigoCarteira == 5 ? SomenteNumeros(cedente.Agencia()) + cedente.AgenciaDigito : QString()),
         Fixo(148, 2, "Espécie de Documento", PadLeft(especie, 2, u' ')), Fixo(150, 1, "Tipo de Aceite", QStringLiteral("N")),
         Data(151, 6, "Data de Emissão", Titulo.DataDocumento),
         Digitos(157, 2, "Primeira Instrução", PadLeft(instrucao1, 2)),
         Digitos(159, 2, "Segunda Instrução", PadLeft(instrucao2, 2)),
         CampoMoraJuros(161, 13, "Valor de Mora", Titulo, false),
         Data(174, 6, "Data Limite para Desconto", DesdeDoisMil(Titulo.DataDesconto)),
         Valor(180, 13, "Valor do Desconto", Titulo.ValorDesconto), Valor(193, 13, "Valor do IOF", Titulo.ValorIOF),
         Valor(206, 13, "Valor do Abatimento", Titulo.ValorAbatimento),
         Fixo(219, 2, "Tipo de Inscrição do Pagador", TipoSacadoToCodigo(Titulo)),
         Digitos(221, 14, "CNPJ ou CPF do Pagador", sacado.CNPJCPF), Texto(235, 40, "Nome do Pagador", sacado.NomeSacado),
         Texto(275, 40, "Endereço do Pagador", sacado.Logradouro + u' ' + sacado.Numero),
         Texto(315, 12, "Bairro do Pagador", sacado.Bairro), Digitos(327, 8, "CEP do Pagador", sacado.CEP),
         Texto(335, 15, "Município do Pagador", sacado.Cidade), Texto(350, 2, "UF do Pagador", sacado.UF),
         Brancos(352, 30), Fixo(382, 2, "Complemento do Registro", QStringLiteral(" I")),
         Fixo(384, 1, "Complemento da Conta", PadLeft(conta.right(1), 1, u' ')),
         Fixo(385, 1, "Dígito da Conta", PadLeft(cedente.ContaDigito, 1, u' ')), Brancos(386, 6),
         Digitos(392, 2, "Número de Dias para Protesto", diasProtesto), Brancos(394, 1),
         Inteiro(395, 6, "Número Sequencial", sequencia())})));

    if (cedente.PIX.TipoChavePIX != tchNenhuma) {
        // A title here takes no partial payments: the registered value
        // only ("01"), as both the bank's limits.
        registros.append(UpperCase(MontarRegistro(
            QStringLiteral("Registro 8 (Pix)"), 400,
            {Fixo(1, 1, "Código do Registro", QStringLiteral("8")),
             Fixo(2, 2, "Tipo de Pagamento", QStringLiteral("01")),
             Zeros(4, 2, "Quantidade de Pagamentos Possíveis"),
             Fixo(6, 1, "Tipo de Valor Informado", QStringLiteral("2")),
             Valor(7, 13, "Valor Máximo", Titulo.ValorDocumento()), Zeros(20, 5, "Percentual Máximo"),
             Valor(25, 13, "Valor Mínimo", Titulo.ValorDocumento()), Zeros(38, 5, "Percentual Mínimo"),
             Fixo(43, 1, "Tipo de Chave Dict", CodigoChavePix(cedente.PIX.TipoChavePIX)),
             Codigo(44, 77, "Chave Dict", cedente.PIX.Chave), Codigo(121, 35, "TxId", Titulo.QrCode().TxId),
             Brancos(156, 239), Inteiro(395, 6, "Número Sequencial", sequencia())})));
    }

    const QStringList& m = Titulo.Mensagem;
    for (int grupo = 0; grupo < 2; ++grupo) {
        const QString l1 = santander400::LinhaMensagem(m, 3 * grupo);
        const QString l2 = santander400::LinhaMensagem(m, 3 * grupo + 1);
        const QString l3 = santander400::LinhaMensagem(m, 3 * grupo + 2);
        if (grupo == 1 && Trim(l1 + l2 + l3).isEmpty())
            break;
        registros.append(UpperCase(MontarRegistro(
            QStringLiteral("Registro 2 (Mensagens)"), 400,
            {Fixo(1, 1, "Código do Registro", QStringLiteral("2")), Brancos(2, 16),
             Digitos(18, 20, "Código de Transmissão", cedente.CodigoTransmissao), Brancos(38, 10),
             Fixo(48, 2, "Mensagem 1", QStringLiteral("01")), Texto(50, 50, "Mensagem 1", l1),
             Fixo(100, 2, "Mensagem 2", QStringLiteral("02")), Texto(102, 50, "Mensagem 2", l2),
             Fixo(152, 2, "Mensagem 3", QStringLiteral("02")), Texto(154, 50, "Mensagem 3", l3), Brancos(204, 179),
             Fixo(383, 1, "Identificador do Complemento", QStringLiteral("I")),
             Digitos(384, 1, "Complemento da Conta", conta.right(1)),
             Digitos(385, 1, "Dígito da Conta", cedente.ContaDigito), Brancos(386, 9),
             Inteiro(395, 6, "Número Sequencial", sequencia())})));
    }
    Linhas.append(registros);
    Remessa().ValorTotalLote = Remessa().ValorTotalLote + Titulo.ValorDocumento();
}

void TKitBancoSantander::GerarRegistroTrailler400(QStringList& Linhas) {
    using namespace KitCnabRegistro;
    const int sequencia = int(Linhas.size()) + 1;
    Linhas.append(UpperCase(MontarRegistro(
        QStringLiteral("Trailer"), 400,
        {Fixo(1, 1, "Código do Registro", QStringLiteral("9")), Inteiro(2, 6, "Quantidade de Linhas", sequencia),
         Valor(8, 13, "Valor Total dos Títulos", Remessa().ValorTotalLote), Zeros(21, 374, "Zeros"),
         Inteiro(395, 6, "Número Sequencial", sequencia)})));
}

void TKitBancoSantander::LerRetorno400(const QStringList& Linhas) {
    namespace D = santander400::Detalhe;
    TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString header = Linhas.value(0);
    const int banco = StrToIntDef(Copy(header, 77, 3), -1);
    if (banco != 33 && banco != 353)
        throw EKitBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);
    const QString arquivo = QStringLiteral("um retorno CNAB 400 do %1").arg(Nome);
    // Record 2 carries the title's PIX location.
    KitCnabLeitura::ConferirRetorno400(Linhas, D::Valores, arquivo, QStringLiteral("1"), QStringLiteral("2"));
    static constexpr KitCnabLeitura::TCampoData datas[] = {
        {'0', {95, 6, "Data de Gravação", "DDMMYY"}},
        {'1', KitCnabLeitura::Numerico(D::DataOcorrencia, "DDMMYY")},
        {'1', KitCnabLeitura::Numerico(D::Vencimento, "DDMMYY")},
        {'1', KitCnabLeitura::Numerico(D::DataCredito, "DDMMYY")},
    };
    KitCnabLeitura::ConferirDatas(Linhas, datas, arquivo);

    const QString primeira = Linhas.value(1);
    const bool pessoaFisica = Copy(primeira, 2, 2) == u"01";
    const QString agencia = Trim(Copy(primeira, 18, 4));
    const QString conta = PadLeft(SomenteNumeros(Trim(Copy(primeira, 22, 8)) + Copy(primeira, 384, 1)), TamanhoConta);
    const QString contaDigito = Copy(primeira, 385, 1);
    const QString cnpjcpf = pessoaFisica ? Copy(primeira, 7, 11) : Copy(primeira, 4, 14);
    ValidarCedenteRetorno(agencia, conta, SomenteNumeros(cnpjcpf), false);

    // Accepted: from here on the file's data replaces the component's.
    const TDateTime gravacao = KitCnabLeitura::Data(header, 95, QStringLiteral("DDMMYY"));
    boleto.DataArquivo = gravacao;
    boleto.DataCreditoLanc = gravacao;
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 392, 3), 0);
    PreencherCedenteRetorno({Trim(Copy(header, 47, 30)), Trim(Copy(header, 109, 9)), cnpjcpf, agencia,
                             QStringLiteral("0"), conta, contaDigito, pessoaFisica});

    boleto.ListadeBoletos().Clear();
    // The own number's size while reading may be the one with its digit;
    // the slips made afterwards keep the layout's.
    const TKitTamanhoNossoNumLeitura tamanho(*this, boleto.LerNossoNumeroCompleto ? 13 : TamanhoMaximoNossoNum,
                                             TamanhoMaximoNossoNum);
    TKitTitulo* titulo = nullptr;
    for (qsizetype i = 1; i + 1 < Linhas.size(); ++i) {
        const QString& linha = Linhas.at(i);
        if (linha.startsWith(u'2')) {
            const QString url = Trim(Copy(linha, 3, 77));
            const QString txId = Trim(Copy(linha, 80, 35));
            if (titulo && !url.isEmpty() && !txId.isEmpty())
                titulo->QrCode().GerarQRCodeDinamico(url, txId, *titulo);
            continue;
        }
        if (!linha.startsWith(u'1'))
            continue;
        titulo = &boleto.CriarTituloNaLista(int(i) + 1);
        TKitTitulo& t = *titulo;
        const KitCnabLeitura::TLinhaRetorno l(linha, int(i) + 1, arquivo);
        t.SeuNumero = Trim(Copy(linha, 38, 25));
        t.SetNossoNumero(ExtrairNossoNumeroRetorno(linha));
        t.SetCarteira(Copy(linha, 108, 1));
        t.OcorrenciaOriginal.Tipo = CodigoOcorrenciaToTipo(StrToIntDef(l.Texto(D::Ocorrencia), 0));
        t.DataOcorrencia = l.Data(D::DataOcorrencia, QStringLiteral("DDMMYY"));
        t.NumeroDocumento = Trim(Copy(linha, 117, 10));
        if (StrToIntDef(l.Texto(D::ComErro), 0) > 0) {
            for (int posicao = 137; posicao <= 143; posicao += 3) {
                const QString motivo = Copy(linha, posicao, 3);
                if (Trim(motivo).isEmpty())
                    continue;
                t.MotivoRejeicaoComando.append(motivo);
                t.DescricaoMotivoRejeicaoComando.append(
                    CodigoMotivoToDescricao(t.OcorrenciaOriginal.Tipo, StrToIntDef(motivo, 0)));
            }
        }
        t.SetVencimento(l.Data(D::Vencimento, QStringLiteral("DDMMYY")));
        t.SetValorDocumento(l.Valor(D::ValorTitulo));
        t.EspecieDoc = EspecieDocRetorno(StrToIntDef(l.Texto(D::Especie), 0));
        t.ValorDespesaCobranca = l.Valor(D::Tarifa);
        t.ValorOutrasDespesas = l.Valor(D::OutrasDespesas);
        t.ValorMoraJuros = l.Valor(D::JurosAtraso) + l.Valor(D::Juros);
        t.ValorIOF = l.Valor(D::IOF);
        t.ValorAbatimento = l.Valor(D::Abatimento);
        t.ValorDesconto = l.Valor(D::Desconto);
        t.ValorRecebido = l.Valor(D::Recebido);
        t.ValorOutrosCreditos = l.Valor(D::OutrosCreditos);
        t.Aceite = Copy(linha, 294, 1) == u"N" ? acNao : acSim;
        t.DataCredito = l.Data(D::DataCredito, QStringLiteral("DDMMYY"));
        t.Sacado.NomeSacado = Copy(linha, 302, 36);
    }
}
