// Game tables: content/tables/NAME.yaml -> data/game_data/NAME.xml.
import { evaluate, innerScope, makeScope, scopeWithConstants } from './core/formula.js';
import { checkKeys, isMap, parseRange } from './core/source.js';
import { tableXml } from './core/xml.js';

const inProgress = Symbol('being computed');

/** "3 price" is column 3, "2..24 effect" is 23 columns, and a bare name is a working column that is not written. */
function parseColumns(declarations) {
  return Object.entries(declarations).flatMap(([key, value]) => {
    const match = /^(?:(\d.*) )?([A-Za-z_]\w*)$/.exec(key);
    if (!match) throw new Error(`"${key}" should be an index and a name, such as "3 price"`);
    const indices = match[1] ? parseRange(match[1]) : [undefined];
    return indices.map((index, i) => ({ name: match[2], index, i, value, cells: [] }));
  });
}

function cellText(value) {
  if (typeof value === 'string') return value;
  if (typeof value === 'boolean') return value ? '1' : '0';
  if (!Number.isFinite(value)) throw new Error(`${value} is neither a finite number nor a text`);
  // The game's integer parser stops at an exponent, and twelve digits hide the noise of binary fractions.
  return Number.isInteger(value) ? BigInt(value).toString() : String(Number(value.toPrecision(12)));
}

class Table {
  constructor(source, definition, outerScope) {
    this.source = source;
    this.columns = parseColumns(definition.columns ?? {});
    this.#checkColumns();
    this.scope = scopeWithConstants(outerScope, definition.let);
    const rows = evaluate(definition.rows, this.scope);
    this.rowCount = Array.isArray(rows) ? rows.length : rows;
    if (!Number.isInteger(this.rowCount) || this.rowCount < 1) throw new Error('"rows" must be a count or a list');
    this.literals = Array.isArray(rows) ? rows.map((row, at) => this.#readLiteralRow(row, at + 1)) : [];
    this.rowScope = this.#makeRowScope();
  }

  /** The value in a column, given by name or index; rows count from 1. */
  cell(row, key) {
    const column = this.columns.find(({ name, index }) => name === key || index === key);
    if (!column) throw new Error(`table ${this.source.name} has no column "${key}"`);
    if (!(Number.isInteger(row) && row >= 1 && row <= this.rowCount)) {
      throw new Error(`table ${this.source.name} has no row ${row}`);
    }
    return this.#value(column, row);
  }

  /** All rows as texts. Column 0 holds the row number unless it is declared. */
  texts() {
    const written = this.columns.filter(({ index }) => index !== undefined);
    return Array.from({ length: this.rowCount }, (_, at) => {
      const cells = [String(at + 1)];
      // Working columns too are computed in row order, which keeps a chain of prev() from recursing deeply.
      for (const column of this.columns) this.#value(column, at + 1);
      for (const column of written) {
        cells[column.index] = this.#blame(column, at + 1, () => cellText(this.#value(column, at + 1)));
      }
      return cells;
    });
  }

  #checkColumns() {
    const seen = new Set();
    for (const { name, index, i } of this.columns) {
      for (const key of [index, i === 0 ? name : undefined].filter((part) => part !== undefined)) {
        if (seen.has(key)) throw new Error(`column ${key} is declared twice`);
        seen.add(key);
      }
    }
  }

  /** A list fills the columns declared without a value, in order; a map sets any column by name. */
  #readLiteralRow(literal, row) {
    if (isMap(literal)) {
      checkKeys(literal, this.columns.map(({ name }) => name));
      const inSeries = (column) => this.columns.some(({ name, i }) => name === column.name && i > 0);
      const valueOf = (column, given = literal[column.name]) =>
        Array.isArray(given) && inSeries(column) ? given[column.i] : given;
      return new Map(this.columns.map((column) => [column, valueOf(column)]));
    }
    const open = this.columns.filter(({ value }) => value === null);
    if (literal?.length !== open.length) throw new Error(`row ${row} should have ${open.length} values`);
    return new Map(open.map((column, at) => [column, literal[at]]));
  }

  #makeRowScope() {
    const table = this;
    const scope = innerScope(this.scope, {
      rows: this.rowCount,
      at: (name, row) => this.cell(row, name),
      get prev() {
        return (name, first = 0) => (this.row > 1 ? table.cell(this.row - 1, name) : first);
      },
    });
    for (const column of this.columns.filter(({ i }) => i === 0)) {
      Object.defineProperty(scope, column.name, {
        configurable: true,
        get() {
          return table.#value(column, this.row);
        },
      });
    }
    return scope;
  }

  #value(column, row) {
    if (column.cells[row] === inProgress) throw new Error(`column ${column.name} depends on itself`);
    if (column.cells[row] === undefined) {
      column.cells[row] = inProgress;
      column.cells[row] = this.#blame(column, row, () => this.#compute(column, row));
    }
    return column.cells[row];
  }

  #compute(column, row) {
    const { value } = column;
    if (Array.isArray(value) && value.length !== this.rowCount) {
      throw new Error(`the list has ${value.length} values for ${this.rowCount} rows`);
    }
    const given = this.literals[row - 1]?.get(column) ?? (Array.isArray(value) ? value[row - 1] : value);
    if (given === null) throw new Error('no value');
    const position = { row: { value: row }, col: { value: column.index }, i: { value: column.i } };
    return evaluate(given, Object.create(this.rowScope, position));
  }

  #blame(column, row, work) {
    return this.source.within(`row ${row}, column ${column.name}`, work);
  }
}

/** All tables of the pack, each read when first needed so that formulas can refer to one another's tables. */
export class Tables {
  #tables = new Map();

  constructor(stage) {
    this.sources = new Map(stage.sources('tables').map((source) => [source.name, source]));
    this.scope = makeScope({
      cell: (table, row, column) => this.get(table).cell(row, column),
      rowsOf: (table) => this.get(table).rowCount,
    });
  }

  get(name) {
    if (!this.#tables.has(name)) {
      const source = this.#source(name);
      this.#tables.set(name, source.within('table', () => new Table(source, this.#definition(name), this.scope)));
    }
    return this.#tables.get(name);
  }

  #source(name) {
    if (!this.sources.has(name)) throw new Error(`there is no table "${name}"`);
    return this.sources.get(name);
  }

  #definition(name, heirs = []) {
    if (heirs.includes(name)) throw new Error('"like" goes round in a circle');
    const own = this.#source(name).yaml();
    checkKeys(own, ['like', 'let', 'columns', 'rows']);
    if (!own.like) return own;
    const base = this.#definition(own.like, [...heirs, name]);
    return { ...base, ...own, let: { ...base.let, ...own.let }, columns: { ...base.columns, ...own.columns } };
  }
}

export function bakeTables(stage) {
  const tables = new Tables(stage);
  for (const [name, source] of tables.sources) {
    if (!name.startsWith('_') && !stage.settings.tables.includes(name)) source.fail('the game loads no such table');
  }
  for (const name of stage.settings.tables) {
    stage.write(`data/game_data/${name}.xml`, tableXml(tables.sources.has(name) ? tables.get(name).texts() : []));
  }
}
