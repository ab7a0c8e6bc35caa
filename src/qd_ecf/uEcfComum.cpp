#include "uEcfComum.h"

#include <Cp1252.h>
#include <Dinheiro.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <System.h>
#include <uAppCoreString.h>
#include <ztFunc.h>

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace uEcfComum {

const std::array<TErroEcfRec, 218>& ErrosEcf() {
    static const std::array<TErroEcfRec, 218> erros{{
        {1, "Comando inválido"},
        {2, "Erro desconhecido"},
        {3, "Número de parâmetro inválido"},
        {4, "Tipo de parâmetro inválido"},
        {5, "Todas alíquotas já programadas"},
        {6, "Totalizador não fiscal já programado"},
        {7, "Cupom fiscal aberto"},
        {8, "Cupom fiscal fechado"},
        {9, "ECF ocupado"},
        {10, "Impressora em erro"},
        {11, "Impressora sem papel"},
        {12, "Impressora com cabeça levantada"},
        {13, "Impressora off line"},
        {14, "Alíquota não programada"},
        {15, "Terminador de string faltando"},
        {16, "Acréscimo ou desconto maior que o total do cupom fiscal"},
        {17, "Cupom fiscal sem item vendido"},
        {18, "Comando não efetivado"},
        {19, "Sem espaço para novas formas de pagamento"},
        {20, "Forma de pagamento não programada"},
        {21, "Índice maior que número de forma de pagamento"},
        {22, "Formas de pagamento encerradas"},
        {23, "Cupom não totalizado"},
        {24, "Comando maior que 7F"},
        {25, "Cupom fiscal aberto e sem item"},
        {26, "Cancelamento não imediatamente após"},
        {27, "Cancelamento já efetuado"},
        {28, "Comprovante de crédito ou débito não permitido ou já emitido"},
        {29, "Meio de pagamento não permite TEF"},
        {30, "Sem comprovante não fiscal aberto"},
        {31, "Comprovante de crédito ou débito já aberto"},
        {32, "Reimpressão não permitida"},
        {33, "Comprovante não fiscal já aberto"},
        {34, "Totalizador não fiscal não programado"},
        {35, "Cupom não fiscal sem item vendido"},
        {36, "Acréscimo e desconto maior que total CNF"},
        {37, "Meio de pagamento não indicado"},
        {38, "Meio de pagamento diferente do total de recebimento"},
        {39, "Não permitido mais de uma sangria ou suprimento"},
        {40, "Relatório já programado"},
        {41, "Relatório gerencial não programado"},
        {42, "Relatório gerencial não permitido"},
        {43, "MFD não inicializada"},
        {44, "MFD ausente"},
        {45, "MFD sem número de série"},
        {46, "MFD já inicializada"},
        {47, "MFD lotada"},
        {48, "Cupom não fiscal aberto"},
        {49, "Memória fiscal desconectada"},
        {50, "Memória fiscal sem número de série da MFD"},
        {51, "Memória fiscal lotada"},
        {52, "Data inicial inválida"},
        {53, "Data final inválida"},
        {54, "Contador de redução Z inicial inválido"},
        {55, "Contador de redução Z final inválido"},
        {56, "Erro de alocação"},
        {57, "Dados do RTC incorretos"},
        {58, "Data anterior ao último documento emitido"},
        {59, "Fora de intervenção técnica"},
        {60, "Em intervenção técnica"},
        {61, "Erro na memória de trabalho"},
        {62, "Já houve movimento no dia"},
        {63, "Bloqueio por RZ"},
        {64, "Forma de pagamento aberta"},
        {65, "Aguardando primeiro proprietário"},
        {66, "Aguardando RZ"},
        {67, "ECF ou loja igual a zero"},
        {68, "Cupom adicional não permitido"},
        {69, "Desconto maior que total vendido em ICMS"},
        {70, "Recebimento não fiscal nulo não permitido"},
        {71, "Acréscimo ou desconto maior que total não fiscal"},
        {72, "Memória fiscal lotada para novo cartucho"},
        {73, "Erro de gravação na MF"},
        {74, "Erro de gravação na MFD"},
        {75, "Dados do RTC anteriores ao último documento armazenado"},
        {76, "Memória fiscal sem espaço para gravar leituras da MFD"},
        {77, "Memória fiscal sem espaço para gravar versão do SB"},
        {78, "Descrição igual a default não permitido"},
        {79, "Extrapolado número de repetições permitidas"},
        {80, "Segunda via do comprovante de crédito ou débito não permitido"},
        {81, "Parcelamento fora da sequência"},
        {82, "Comprovante de crédito ou débito aberto"},
        {83, "Texto com sequência de ESC inválida"},
        {84, "Texto com sequência de ESC incompleta"},
        {85, "Venda com valor nulo"},
        {86, "Estorno de valor nulo"},
        {87, "Forma de pagamento diferente do total da sangria"},
        {88, "Redução não permitida em intervenção técnica"},
        {89, "Aguardando RZ para entrada em intervenção técnica"},
        {90, "Forma de pagamento com valor nulo não permitido"},
        {91, "Acréscimo e desconto maior que valor do ítem"},
        {92, "Autenticação não permitida"},
        {93, "Timeout na validação"},
        {94, "Comando não executado em impressora bilhete de passagem"},
        {95, "Comando não executado em impressora de Cupom Fiscal"},
        {96, "Cupom Não Fiscal fechado"},
        {97, "Parâmetro não ASCII em campo ASCII"},
        {98, "Parâmetro não ASCII num em campo ASCII num"},
        {99, "Tipo de transporte inválido"},
        {100, "Data e hora inválida"},
        {101, "Sem relatório gerencial"},
        {102, "Número do totalizador não fiscal inválido"},
        {103, "Parâmetro de acréscimo ou desconto inválido"},
        {104, "Acréscimo ou desconto em sangria ou suprimento não permitido"},
        {105, "Número do relatório gerencial inválido"},
        {106, "Forma de pagamento fonte não programada"},
        {107, "Forma de pagamento destino não programada"},
        {108, "Estorno maior que forma pagamento"},
        {109, "Caracter numérico na codificação GT não permitido"},
        {110, "Erro na inicialização da MF"},
        {111, "Nome do totalizador em branco não permitido"},
        {112, "Data e hora anteriores ao último doc armazenado"},
        {113, "Parâmetro de acréscimo ou desconto inválido"},
        {114, "Item anterior aos trezentos últimos"},
        {115, "Item não existe ou já cancelado"},
        {116, "Código com espaços não permitido"},
        {117, "Descrição sem caracter alfabético não permitido"},
        {118, "Acréscimo maior que valor do item"},
        {119, "Desconto maior que valor do item"},
        {120, "Desconto em ISS não permitido"},
        {121, "Acréscimo em item já efetuado"},
        {122, "Desconto em item já efetuado"},
        {123, "Erro na Memória Fiscal chamar credenciado"},
        {124, "Aguardando gravação na Memória Fiscal"},
        {125, "Caracter repetido na codificação do GT"},
        {126, "Versão já gravada na memória fiscal"},
        {127, "Estouro de capacidade no cheque"},
        {128, "Timeout na leitura do cheque"},
        {129, "Mês inválido"},
        {130, "Coordenada inválida"},
        {131, "Sobreposição de texto"},
        {132, "Sobreposição de texto no valor"},
        {133, "Sobreposição de texto no extenso"},
        {134, "Sobreposição de texto no favorecido"},
        {135, "Sobreposição de texto na localidade"},
        {136, "Sobreposição de texto no opcional"},
        {137, "Sobreposição de texto no dia"},
        {138, "Sobreposição de texto no mês"},
        {139, "Sobreposição de texto no ano"},
        {140, "Usando mfd de outro ECF"},
        {141, "Primeiro dado diferente de esc ou 1C"},
        {142, "Não permitido alterar sem intervenção técnica"},
        {143, "Dados da última RZ corrompidos"},
        {144, "Comando não permitido no modo inicialização"},
        {145, "Aguardando acerto de relógio"},
        {146, "MFD já inicializada para outra memoria fiscal"},
        {147, "Aguardando acerto do relógio ou desbloqueio pelo teclado"},
        {148, "Valor forma de pagamento maior que máximo permitido"},
        {149, "Razão social em branco"},
        {150, "Nome de fantasia em branco"},
        {151, "Endereço em branco"},
        {152, "Estorno de CDC não permitido"},
        {153, "Dados do proprietário iguais ao atual"},
        {154, "Estorno de forma de pagamento não permitido"},
        {155, "Descricao forma de pagamento igual já programada"},
        {156, "Acerto de horário de verão só imediatamente após Redução Z"},
        {157, "Intervenção técnica não permitida MF reservada para Redução Z"},
        {158, "Senha CNPJ inválida"},
        {159, "Timeout na inicialização de nova MF"},
        {160, "Dados da MFD não encontrados"},
        {161, "Sangria ou Suprimento devem ser únicos no comprovante não fiscal"},
        {162, "Índice da forma de pagamento nulo não permitido"},
        {163, "UF de destino inválida"},
        {164, "Tipo de transporte incompatível com a UF de destino"},
        {165, "Descrição do primeiro item do Bilhete de passagem diferente de \"TARIFA\""},
        {166, "Aguardando impressão de cheque ou autenticação"},
        {167, "Programação de CNPJ e IE preenchido com espaços em branco não permitido"},
        {168, "Programação de UF preenchido com espaços em branco não permitido"},
        {169, "Número de impressões da fita detalhe nesta intervenção técnica esgotado"},
        {170, "Cupom fiscal já sub-totalizado"},
        {171, "Cupom não sub-totalizado"},
        {172, "Acréscimo em sub-total já efetuado"},
        {173, "Desconto em sub-total já efetuado"},
        {174, "Acréscimo com valor nulo não permitido"},
        {175, "Desconto com valor nulo não permitido"},
        {176, "Cancelamento de acréscimo ou desconto em sub-total não permitido"},
        {177, "Data inválida"},
        {178, "Valor do cheque nulo não permitido"},
        {179, "Valor do cheque inválido"},
        {180, "Cheque sem a informação da localidade não permitido"},
        {181, "Cancelamento de acréscimo em item não permitido"},
        {182, "Cancelamento de desconto em item não permitido"},
        {183, "Número máximo de itens atingido"},
        {184, "Número do item nulo não permitido"},
        {185, "Mais que duas alíquotas diferentes no Bilhete de Passagem não permitido"},
        {186, "Acréscimo ou Desconto em item não permitido"},
        {187, "Cancelamento de acréscimo ou desconto em item não permitido"},
        {188, "Clichê já impresso"},
        {189, "Texto opcional do cheque excedeu o máximo de linhas permitido"},
        {190, "Impressão automática no verso não disponível neste equipamento"},
        {191, "Timeout na inserção do cheque"},
        {192, "Overflow na capacidade de texto do comprovante de débito ou crédito"},
        {193, "Programação de espaços entre cupons menor que o mínimo permitido"},
        {194, "Equipamento não possui leitor de cheque"},
        {195, "Programação de alíquota com valor nulo não permitido"},
        {196, "Parâmetro baud rate inválido"},
        {197, "Configuração permitida somente pela porta do fisco"},
        {198, "Valor total do item excede 11 dígitos"},
        {199, "Programação da moeda com espaços em branco não permitido"},
        {200, "Casa decimais devem ser programadas com 2 ou 3"},
        {201, "Não permite cadastrar usuários diferentes na mesma MFD"},
        {202, "Identificação do consumidor não permitido para sangria ou suprimento"},
        {203, "Casas decimais em quantidade maior do que a permitida"},
        {204, "Casas decimais do unitário maior do que o permitido"},
        {205, "Posição reservada para ICMS"},
        {206, "Posição reservada para ISS"},
        {207, "Todas as alíquotas com a mesma vinculação não permitido"},
        {208, "Data de embarque anterior a data de emissão"},
        {209, "Alíquota de ISS não permitida sem inscrição municipal"},
        {210, "Retorno pacote cliche fora da sequência"},
        {211, "Espaço para armazenamento do cliche esgotado"},
        {212, "Cliche gráfico não disponível para confirmação"},
        {213, "CRC do cliche gráfico diferente do informado"},
        {214, "Intervalo inválido"},
        {215, "Usuário já programado"},
        {216, "Erro desconhecido"},
        {217, "Detectada abertura do equipamento"},
        {218, "Cancelamento de acréscimo/desconto não permitido"},
    }};
    return erros;
}

TBibliotecaEcf::TBibliotecaEcf(const char* Arquivo, const char* Base, std::vector<const char*> Nomes)
    : FArquivo(QString::fromLatin1(Arquivo)), FBase(QString::fromLatin1(Base)), FNomes(std::move(Nomes)) {}

void TBibliotecaEcf::Carregar(void (*Verificar)(const void*, const char*)) {
    if (++FCargas > 1) return;
    try {
        const QString nome = QStringLiteral("lib") + FBase + QStringLiteral(".so");
        const QString local = PastaDoPrograma() + nome;
        FHandle = CarregarBibliotecaEcf(QFileInfo::exists(local) ? local : nome, FArquivo);
        FPontos.assign(FNomes.size(), nullptr);
        for (std::size_t p = 0; p < FNomes.size(); ++p) {
            FPontos[p] = FuncaoBibliotecaEcf(FHandle, FNomes[p]);
            Verificar(FPontos[p], FNomes[p]);
        }
    } catch (...) {
        Liberar();
        throw;
    }
}

void TBibliotecaEcf::Descarregar() {
    if (--FCargas > 0) return;
    Liberar();
}

void TBibliotecaEcf::Liberar() {
    FCargas = 0;
    FPontos.assign(FNomes.size(), nullptr);
    LiberarBibliotecaEcf(FHandle);
    FHandle = nullptr;
}

QByteArray Bytes(const QString& Texto) { return Cp1252::Encode(Texto); }

QByteArray Buffer(int Tamanho, char Preenchimento) { return QByteArray(Tamanho, Preenchimento); }

QString Lido(const QByteArray& Buffer) {
    const int fim = Buffer.indexOf('\0');
    return Cp1252::Decode(fim < 0 ? Buffer : Buffer.left(fim));
}

QString Dinheiro(double Valor) { return FormatFloat(QStringLiteral("0.00"), Valor); }

QString Truncado(Currency Valor) { return FormatCurr(QStringLiteral("0.00"), TruncarDinheiroComFolga(Valor, 2)); }

qint64 EmCentavos(Currency Valor) { return ArredondarDinheiroMeioAcima(Valor, 2).Units() / 100; }

void RespostaInvalida(const QString& Campo, const QString& Texto) {
    throw EConvertError(Format(QString::fromUtf8("Resposta da ECF inválida em %s: \"%s\""), {Campo, Texto}));
}

int Inteiro(const QString& Texto, const QString& Campo) {
    int valor = 0;
    if (!TryStrToInt(Texto.trimmed(), valor)) RespostaInvalida(Campo, Texto);
    return valor;
}

Currency Centavos(const QString& Texto, const QString& Campo) {
    // Leading zeros fill a field of fixed width and do not count.
    static const QRegularExpression digitos(QStringLiteral("^(-?)0*(\\d{1,15})$"));
    const QRegularExpressionMatch m = digitos.match(Texto.trimmed());
    if (!m.hasMatch()) RespostaInvalida(Campo, Texto);
    return Currency::FromUnits((m.captured(1) + m.captured(2)).toLongLong() * 100);
}

Currency CentavosOuZero(const QString& Texto) {
    try {
        return Centavos(Texto, QString());
    } catch (const EConvertError&) {
        return Currency();
    }
}

QString TextoAliquota(Byte Tributacao, const QString& Aliquota) {
    switch (Tributacao) {
        case trICMS:
            return Aliquota;
        case trNaoIncidencia:
            return QStringLiteral("NN");
        case trIsento:
            return QStringLiteral("II");
        case trSubstituicao:
            return QStringLiteral("FF");
        case trISS:
            return u'S' + Aliquota;
        default:
            return QString();
    }
}

QString Sinal(bool Percentual) { return Percentual ? QStringLiteral("%") : QStringLiteral("$"); }

TDateTime DataDoECF(const QString& Campo, const QString& Data, bool ComHora, const QString& Hora) {
    QString texto = Data.mid(0, 2) + u'/' + Data.mid(2, 2) + u'/' + Data.mid(4, 2);
    if (ComHora) texto += u' ' + Hora.mid(0, 2) + u':' + Hora.mid(2, 2) + u':' + Hora.mid(4, 2);
    static const QRegularExpression formato(
        QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d\\d)(?: (\\d\\d):(\\d\\d):(\\d\\d))?$"));
    const QRegularExpressionMatch m = formato.match(texto);
    TDateTime data, hora;
    auto n = [&](int i) { return Word(m.captured(i).toUInt()); };
    if (!m.hasMatch() || !TryEncodeDate(Word(2000 + n(3)), n(2), n(1), data) ||
        (ComHora && !TryEncodeTime(n(4), n(5), n(6), 0, hora)))
        RespostaInvalida(Campo, ComHora ? Data + u' ' + Hora : Data);
    return data + hora.Value();
}

QString DoisDigitos(int Valor) { return Format(QStringLiteral("%.2d"), {Valor}); }

QString SemMarcas(QString Texto, std::initializer_list<const char*> Tags) {
    for (const char* tag : Tags) Texto.remove(QString::fromLatin1(tag), Qt::CaseInsensitive);
    return Texto;
}

bool PerguntarNovamente(const TPergunta& Pergunta, const EECFError& Erro, const QString& Mensagem) {
    if (!Pergunta) throw Erro;
    if (Pergunta(Mensagem, QStringLiteral("Erro ECF"), MB_YESNO | MB_ICONERROR) != IDYES) Abort();
    return true;
}

bool PerguntarNovamente(const TPergunta& Pergunta, const QString& Acao, const EECFError& Erro) {
    return PerguntarNovamente(
        Pergunta, Erro,
        Format(QStringLiteral("Ocorreu um erro ao tentar %s:\r\n%s\r\nDeseja tentar novamente?"),
               {Acao, Erro.Message()}));
}

void VerificarBitsST1(int ST1) {
    const struct {
        int Bit;
        const char* Texto;
    } bits[] = {
        {128, ": Fim de Papel"},      {32, ": Erro no relógio da impressora"},
        {16, ": Impressora em erro"}, {8, ": Comando não iniciado com ESC"},
        {4, ": Comando Inexistente"}, {1, ": Nº de Parâmetros Inválidos"},
    };
    for (const auto& b : bits)
        if (ST1 & b.Bit) throw EECFError(0, QString::number(ST1) + QString::fromUtf8(b.Texto));
}

void VerificarErroST3(int ST3, const QString& Fabricante) {
    if (ST3 == 0) return;
    for (const TErroEcfRec& e : ErrosEcf())
        if (e.Codigo == ST3) throw EECFError(ST3, QString::fromUtf8(e.Mensagem));
    throw EECFError(ST3, Format(QStringLiteral("Erro desconhecido (%s): %d"), {Fabricante, ST3}));
}

TAcrescimoDescontoMfd AcrescimoDescontoMfd(Byte Tipo, Currency Valor) {
    if (Tipo > adAcrescimoPercentual) return {};
    const bool percentual = Tipo == adDescontoPercentual || Tipo == adAcrescimoPercentual;
    return {Tipo <= adDescontoPercentual ? QStringLiteral("D") : QStringLiteral("A"), Sinal(percentual),
            Format(percentual ? QStringLiteral("%.4d") : QStringLiteral("%.8d"), {EmCentavos(Valor)})};
}

TFechamentoRecebimentoMfd FechamentoRecebimentoMfd(Byte Tipo, Currency Valor) {
    const bool desconto = Tipo <= adDescontoPercentual;
    const QString valor = Truncado(Valor);
    return {desconto ? "D" : "A", Sinal(Tipo == adDescontoPercentual || Tipo == adAcrescimoPercentual),
            desconto ? QStringLiteral("0") : valor, desconto ? valor : QStringLiteral("0")};
}

Word StatusDeST1(int ST1) {
    Word status = 0;
    if (ST1 & 128) status |= stFimPapel;
    if (ST1 & 64) status |= stPoucoPapel;
    if (ST1 & 16) status |= stEmErro;
    if (ST1 & 2) status |= stCupomAberto;
    return status;
}

Word FlagsFiscaisMfd(int Flags) {
    const struct {
        int Bit;
        Word Valor;
    } mapa[] = {{1, stCupomAberto}, {2, stEmPagamento},      {4, stHorarioVerao},
                {8, stRZEfetuada},  {32, stCupomCancelavel}, {128, stMemoriaFiscalCheia}};
    Word resultado = 0;
    for (const auto& m : mapa)
        if (Flags & m.Bit) resultado |= m.Valor;
    return resultado;
}

Byte DocumentoAbertoMfd(int Status, const std::function<Word()>& FlagsFiscais) {
    if (Status & 1) return daRecebimentoNaoFiscal;
    if (Status & 2) return daComprovanteVinculado;
    if (Status & 4) return daRelatorioGerencial;
    return (FlagsFiscais() & stCupomAberto) ? daCupomFiscal : daNenhum;
}

bool LigadaMfd(int Codigo, const QString& Ini) {
    switch (Codigo) {
        case 1:
            return true;
        case 0:
            throw EECFError(0, QString::fromUtf8("Erro de Comunicação com a ECF"));
        case -5:
            throw EECFError(0, QString::fromUtf8("Erro ao Abrir a Porta de Comunicação"));
        case -4:
            throw EECFError(0, Format(QString::fromUtf8("O arquivo de inicialização %s não foi encontrado"), {Ini}));
        case -1:
            throw EECFError(0, QString::fromUtf8("Erro de Execução na Função. Verifique"));
        default:
            return false;
    }
}

void COOsOuZeros(QString& COOInicial, QString& COOFinal) {
    if (COOInicial.isEmpty()) COOInicial = QStringLiteral("000000");
    if (COOFinal.isEmpty()) COOFinal = QStringLiteral("000000");
}

void AdicionarTotalizador(const ITotalizadoresPtr& Totalizadores, const QString& Codigo, double Aliquota,
                          Currency Valor) {
    auto t = std::make_shared<TTotalizador>();
    t->SetCodigo(Codigo);
    t->SetAliquota(Aliquota);
    t->SetValor(Valor);
    Totalizadores->Add(t);
}

}  // namespace uEcfComum
