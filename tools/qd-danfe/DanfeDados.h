// What the DANFE and the printed correction letter show, read from the
// processed documents (nfeProc, procEventoNFe) and formatted as printed.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

struct TDanfeEndereco {
    QString Logradouro;  // street, number and complement
    QString Bairro, Municipio, UF, CEP, Fone;
};

struct TDanfeParte {
    QString Nome, CNPJCPF, IE, IEST, Email;
    TDanfeEndereco Endereco;
};

struct TDanfeItem {
    QString Codigo, Descricao, NCM, CST, CFOP, Unidade, Quantidade, ValorUnitario, ValorTotal, BaseICMS, ValorICMS,
        ValorIPI, AliquotaICMS, AliquotaIPI;
};

struct TDanfeDuplicata {
    QString Numero, Vencimento, Valor;
};

struct TDanfePagamento {
    QString Forma, Valor;
};

struct TDanfeNota {
    QString Chave;          // 44 digits
    QString Modelo;         // "55" or "65"
    QString Numero, Serie;  // as printed: 000.000.123 and 001
    QString TipoNF;         // 0 entrada, 1 saída
    QString NaturezaOperacao, Emissao, SaidaEntrada;
    QString Protocolo;      // number and date of the authorisation, empty when the note has none
    QString ProtocoloEPEC;  // the same of the EPEC event, for a note printed in that contingency
    bool Homologacao = false;
    bool Paisagem = false;  // tpImp 2: the landscape DANFE
    TDanfeParte Emitente, Destinatario;
    // name/value of each tax total box, in the printed order
    QList<std::pair<QString, QString>> Totais;
    QString ValorTotal;  // vNF
    QString ModalidadeFrete;
    TDanfeParte Transportador;
    QString Placa, UFPlaca, RNTC;
    QString Volumes, Especie, Marca, NumeracaoVolumes, PesoBruto, PesoLiquido;
    QList<TDanfeDuplicata> Duplicatas;
    QList<TDanfePagamento> Pagamentos;
    QString Troco;
    QList<TDanfeItem> Itens;
    // The items' tax-situation column: "CSOSN" for an issuer of the Simples
    // Nacional (CRT 1), whose items carry that code in place of the CST.
    QString TituloSituacao = QStringLiteral("CST");
    QString InformacoesComplementares, InformacoesFisco;
    QString QRCode, UrlChave;  // NFC-e
};

struct TDanfeCartaCorrecao {
    QString Chave, Sequencia, DataEvento, Protocolo, DataRegistro, Correcao, CondicaoUso, Orgao;
};

// Raise Exception with a Portuguese message naming what is wrong: not XML,
// or no NF-e / correction-letter event inside. A note's protocol must be its
// own (chNFe, tpAmb) and authorise it (100, 150); a note without one (sent in
// contingency) prints without.
TDanfeNota LerNotaDANFE(const QByteArray& Xml);
TDanfeCartaCorrecao LerCartaCorrecao(const QByteArray& Xml);
// The EPEC authorisation (retEvento); an answer without protocol changes nothing.
void LerRetornoEPEC(const QByteArray& Xml, TDanfeNota& Nota);
// The note of a file, with the EPEC authorisation the DANFE road leaves
// beside it as <key>-ret-DPEC.xml when it was sent in that contingency.
TDanfeNota LerArquivoNotaDANFE(const QString& Arquivo);
// Exception "Não foi possível abrir o arquivo ..." when it can't be read.
QByteArray LerArquivoXml(const QString& Arquivo);

// 1234.5 as "1.234,50"; Casas decimals.
QString FormatarNumeroBR(const QString& ValorXml, int Casas);
QString FormatarChave(const QString& Chave);  // groups of four digits
QString FormatarCNPJCPF(const QString& Digitos);
QString FormatarDataHora(const QString& DataXml);  // 2026-12-14T10:20:30-03:00 as 14/12/2026 10:20:30
